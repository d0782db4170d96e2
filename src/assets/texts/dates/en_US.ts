<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="date_prompt"><source></source><translation>DD/MM/YYYY</translation></message>
    <message id="date_today"><source></source><translation>Today</translation></message>
</context>
</TS>
