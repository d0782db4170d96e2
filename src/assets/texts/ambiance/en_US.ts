<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="ambiance_edit"><source></source><translation>Edit ambiance</translation></message>
    <message id="ambiance_err_no_name"><source></source><translation>Give the ambiance a name.</translation></message>
    <message id="ambiance_err_nom_existe"><source></source><translation>Another ambiance already has this name.</translation></message>
</context>
</TS>
