<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="grid_err_no_name"><source></source><translation>Give the programme a name.</translation></message>
</context>
</TS>
