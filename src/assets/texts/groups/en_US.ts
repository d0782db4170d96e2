<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="all_warn_at_least_one_day"><source></source><translation>Choose at least one day.</translation></message>
    <message id="grid_err_nom_existe"><source></source><translation>This name is already in use.</translation></message>
    <message id="groups_add"><source></source><translation>New week</translation></message>
    <message id="groups_copy_day"><source></source><translation>Copy this day</translation></message>
    <message id="groups_copy_hint"><source></source><translation>It replaces what is planned on the days that you tick.</translation></message>
    <message id="groups_copy_title"><source></source><translation>Day to copy: %1</translation></message>
    <message id="groups_default_hint"><source></source><translation>Applies on the days that no period covers</translation></message>
    <message id="groups_end"><source></source><translation>End</translation></message>
    <message id="groups_explanation"><source></source><translation>The default week repeats all year round. A week with dates takes its place from its first day to its last: for the sales, the holidays or an event.</translation></message>
    <message id="groups_not_loaded"><source></source><translation>Waiting for the shop’s settings…</translation></message>
    <message id="groups_rename"><source></source><translation>Rename</translation></message>
    <message id="groups_start"><source></source><translation>Start</translation></message>
    <message id="groups_title"><source></source><translation>Weeks</translation></message>
    <message id="groups_whole_week"><source></source><translation>The whole week</translation></message>
    <message id="volumes_err_no_name"><source></source><translation>Give this week a name.</translation></message>
</context>
</TS>
