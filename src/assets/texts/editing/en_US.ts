<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="ruzizi_info_doublon"><source></source><translation>This track is already in the playlist. Add it again?</translation></message>
</context>
</TS>
