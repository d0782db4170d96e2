<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="alert_cancel"><source></source><translation>Cancel</translation></message>
    <message id="alert_no"><source></source><translation>No</translation></message>
    <message id="alert_ok"><source></source><translation>OK</translation></message>
    <message id="alert_yes"><source></source><translation>Yes</translation></message>
</context>
</TS>
