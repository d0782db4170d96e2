<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="all_jingle"><source></source><translation>Jingle</translation></message>
    <message id="all_message"><source></source><translation>Message</translation></message>
    <message id="all_nommer_annonce"><source></source><translation>Name your announcement</translation></message>
    <message id="all_nommer_message"><source></source><translation>My message</translation></message>
    <message id="all_pub"><source></source><translation>Advertisement</translation></message>
    <message id="comm_col_days"><source></source><translation>Days</translation></message>
    <message id="comm_col_from"><source></source><translation>From</translation></message>
    <message id="comm_col_to"><source></source><translation>Until</translation></message>
    <message id="comm_col_weekday"><source></source><translation>Weekday</translation></message>
    <message id="comm_del_pub_client"><source></source><translation>Delete this announcement and its recording?</translation></message>
    <message id="comm_enabled"><source></source><translation>On</translation></message>
    <message id="comm_folder_files"><source></source><translation>Files of the folder</translation></message>
    <message id="comm_per_hour"><source></source><translation>%1 an hour</translation></message>
    <message id="comm_period_add"><source></source><translation>Add a period</translation></message>
    <message id="comm_period_delete"><source></source><translation>Delete</translation></message>
    <message id="comm_periods"><source></source><translation>Broadcast periods</translation></message>
    <message id="comm_periods_empty"><source></source><translation>No period: the slot plays at all times.</translation></message>
    <message id="comm_periods_hint"><source></source><translation>An hour of 0 leaves that side open. Tap a period to choose it.</translation></message>
    <message id="comm_period_choose"><source></source><translation>Choose this period</translation></message>
    <message id="comm_periods_title"><source></source><translation>Broadcast periods</translation></message>
    <message id="comm_silent"><source></source><translation>Plays 0 times an hour: slide the bar to hear it.</translation></message>
    <message id="comm_slots_empty"><source></source><translation>This account has no announcement slot yet.</translation></message>
    <message id="comm_slots_explanation"><source></source><translation>Each slot plays the chosen number of times an hour, during its periods. A folder plays its files in turn; untick a file to leave it out.</translation></message>
    <message id="comm_slots_title"><source></source><translation>Announcements and advertisements</translation></message>
    <message id="comm_upload_annonce"><source></source><translation>Upload an announcement</translation></message>
    <message id="msgclient_empty"><source></source><translation>You have not recorded any message yet.</translation></message>
    <message id="msgclient_title"><source></source><translation>My recorded messages</translation></message>
    <message id="msgfix_confirmation_suppression_message"><source></source><translation>Delete this message, its recording and all its broadcasts?</translation></message>
    <message id="msgfix_manage"><source></source><translation>My messages</translation></message>
    <message id="msgfix_upload"><source></source><translation>Upload a message</translation></message>
    <message id="up_browse"><source></source><translation>Choose an MP3 file</translation></message>
    <message id="up_clic_valider"><source></source><translation>Tap Send to upload</translation></message>
    <message id="up_err_no_file"><source></source><translation>Choose an MP3 file first.</translation></message>
    <message id="up_err_no_name"><source></source><translation>Give the recording a name.</translation></message>
    <message id="up_err_size"><source></source><translation>This file is too large: 2 MB at most.</translation></message>
    <message id="up_existe_deja"><source></source><translation>This file has already been sent.</translation></message>
    <message id="up_no_file"><source></source><translation>No file chosen</translation></message>
    <message id="up_send"><source></source><translation>Send</translation></message>
    <message id="up_title_annonce"><source></source><translation>Upload an announcement</translation></message>
    <message id="up_title_message"><source></source><translation>Upload a message</translation></message>
    <message id="up_upload_complete"><source></source><translation>Your recording has been added.</translation></message>
</context>
</TS>
