<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="qrcode_browser"><source></source><translation>Open in the browser</translation></message>
    <message id="qrcode_info"><source></source><translation>Scan this code with your phone to control the music from anywhere in the shop.</translation></message>
    <message id="qrcode_info3"><source></source><translation>The remote control is off for this player. Turn it on in the settings, then scan this code.</translation></message>
    <message id="qrcode_title"><source></source><translation>Remote control</translation></message>
</context>
</TS>
