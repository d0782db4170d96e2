<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="cal_first_column"><source></source><translation>What is scheduled</translation></message>
    <message id="cal_next_week"><source></source><translation>Next week</translation></message>
    <message id="cal_previous_week"><source></source><translation>Previous week</translation></message>
    <message id="cal_title"><source></source><translation>Calendar</translation></message>
    <message id="cal_titre_annonces"><source></source><translation>Announcements</translation></message>
    <message id="cal_titre_grid"><source></source><translation>Programmes</translation></message>
    <message id="cal_titre_messages"><source></source><translation>Fixed messages</translation></message>
    <message id="comm_groupe"><source></source><translation>Group</translation></message>
</context>
</TS>
