<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="pictures_change"><source></source><translation>Change the picture</translation></message>
    <message id="pictures_title"><source></source><translation>Picture</translation></message>
</context>
</TS>
