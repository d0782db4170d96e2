<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="msgfix_add_row"><source></source><translation>Add a message</translation></message>
    <message id="msgfix_confirmation_suppression_groupe"><source></source><translation>Delete this week and all its broadcasts?</translation></message>
    <message id="msgfix_confirmation_suppression_programmation"><source></source><translation>Delete this broadcast?</translation></message>
    <message id="msgfix_empty"><source></source><translation>No message is planned on this day. Add one, then choose its time.</translation></message>
    <message id="msgfix_err_no_message_selected"><source></source><translation>Choose a message…</translation></message>
    <message id="msgfix_nouvelle_semaine"><source></source><translation>New week</translation></message>
    <message id="msgfix_tab_announcements"><source></source><translation>Announcements</translation></message>
    <message id="msgfix_tab_messages"><source></source><translation>Fixed messages</translation></message>
    <message id="msgfix_window_title"><source></source><translation>Communication</translation></message>
    <message id="volumes_add_point"><source></source><translation>Add a level</translation></message>
    <message id="volumes_confirmation_suppression_groupe"><source></source><translation>Delete this week and all its volume levels?</translation></message>
    <message id="volumes_confirmation_suppression_volume"><source></source><translation>Delete this volume level?</translation></message>
    <message id="volumes_empty"><source></source><translation>The music plays at full volume all day. Add a level to turn it down from a given time.</translation></message>
    <message id="volumes_from_time"><source></source><translation>Starts at</translation></message>
    <message id="volumes_hint"><source></source><translation>Each level holds until the next. Before the first, the volume is full.</translation></message>
    <message id="volumes_percent"><source></source><translation>%1%</translation></message>
    <message id="volumes_title"><source></source><translation>Volume schedule</translation></message>
</context>
</TS>
