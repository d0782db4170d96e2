<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="param__warning_secours_no_choice"><source></source><translation>Tick at least one folder of fallback music.</translation></message>
    <message id="params_account"><source></source><translation>Account</translation></message>
    <message id="params_account_copy"><source></source><translation>Copy to other accounts</translation></message>
    <message id="params_account_hint"><source></source><translation>The login with which this player starts.</translation></message>
    <message id="params_accounts"><source></source><translation>Your shops</translation></message>
    <message id="params_activity"><source></source><translation>Type of shop</translation></message>
    <message id="params_choose"><source></source><translation>Choose…</translation></message>
    <message id="params_closing"><source></source><translation>Closes at</translation></message>
    <message id="params_confirm"><source></source><translation>Confirm</translation></message>
    <message id="params_confirm_restart"><source></source><translation>The player must restart for these changes to take effect. Restart it now?</translation></message>
    <message id="params_restart_failed"><source></source><translation>The player could not be started again. It goes on as before; the changes will take effect at its next start.</translation></message>
    <message id="params_device"><source></source><translation>This player</translation></message>
    <message id="params_device_hint"><source></source><translation>Its language, how it starts and who may control it.</translation></message>
    <message id="params_enter_admin"><source></source><translation>Type your PIN to change the feature rights.</translation></message>
    <message id="params_enter_default"><source></source><translation>No PIN is set yet. The code that you type now will become it.</translation></message>
    <message id="params_err_activite"><source></source><translation>Choose your type of shop.</translation></message>
    <message id="params_err_horaire_fermeture"><source></source><translation>Choose the hour and the minute at which the shop closes.</translation></message>
    <message id="params_err_horaire_fermeture2"><source></source><translation>The closing time is not valid. Choose it from the lists, or type two digits in each, as in 19:00.</translation></message>
    <message id="params_err_horaire_ouverture"><source></source><translation>Choose the hour and the minute at which the shop opens.</translation></message>
    <message id="params_err_horaire_ouverture2"><source></source><translation>The opening time is not valid. Choose it from the lists, or type two digits in each, as in 08:30.</translation></message>
    <message id="params_eyedropper"><source></source><translation>Take a colour from the screen</translation></message>
    <message id="params_fond_veille_info1"><source></source><translation>Folder of JPEG pictures for the standby screen</translation></message>
    <message id="params_hours"><source></source><translation>Opening hours</translation></message>
    <message id="params_hours_hint"><source></source><translation>The music stops outside these hours. With 00:00 for both, it plays day and night.</translation></message>
    <message id="params_language"><source></source><translation>Language</translation></message>
    <message id="params_logo_format"><source></source><translation>%1 picture, 1 MB at most</translation></message>
    <message id="params_logo_interface"><source></source><translation>Menu logo</translation></message>
    <message id="params_logo_veille"><source></source><translation>Standby logo</translation></message>
    <message id="params_logos"><source></source><translation>Logos</translation></message>
    <message id="params_logos_hint"><source></source><translation>Touch a logo to replace it. It changes at once.</translation></message>
    <message id="params_manager"><source></source><translation>Manager</translation></message>
    <message id="params_opening"><source></source><translation>Opens at</translation></message>
    <message id="params_password_clear"><source></source><translation>The PIN has been cleared. The next code that you confirm will become the new PIN.</translation></message>
    <message id="params_pin"><source></source><translation>Manager’s PIN</translation></message>
    <message id="params_remote_control"><source></source><translation>Allow the remote control</translation></message>
    <message id="params_right_all"><source></source><translation>All features</translation></message>
    <message id="params_right_announcements"><source></source><translation>Announcements</translation></message>
    <message id="params_right_favourites"><source></source><translation>Favourites</translation></message>
    <message id="params_right_genres"><source></source><translation>Genres</translation></message>
    <message id="params_right_grids"><source></source><translation>Programmes</translation></message>
    <message id="params_right_messages"><source></source><translation>Fixed messages</translation></message>
    <message id="params_right_player"><source></source><translation>Player</translation></message>
    <message id="params_right_search"><source></source><translation>Music search</translation></message>
    <message id="params_right_settings"><source></source><translation>Settings</translation></message>
    <message id="params_right_settings_hint"><source></source><translation>Without this right the settings can no longer be opened on this player, not even by you. Only support can restore it.</translation></message>
    <message id="params_right_suggestions"><source></source><translation>Suggestions</translation></message>
    <message id="params_right_volumes"><source></source><translation>Volume schedule</translation></message>
    <message id="params_right_web"><source></source><translation>Web mode</translation></message>
    <message id="params_rights"><source></source><translation>Feature rights</translation></message>
    <message id="params_rights_hint"><source></source><translation>Staff see only what is ticked. The player restarts to apply a change.</translation></message>
    <message id="params_secours"><source></source><translation>Fallback music</translation></message>
    <message id="params_secours_hint"><source></source><translation>Kept on this player, it takes over when the Internet is down. Choose up to three folders.</translation></message>
    <message id="params_secours_none"><source></source><translation>No folder of fallback music is offered to this account.</translation></message>
    <message id="params_start_at_login"><source></source><translation>Start automatically with the computer</translation></message>
    <message id="params_title"><source></source><translation>Settings</translation></message>
    <message id="params_tops"><source></source><translation>Hourly time signal</translation></message>
    <message id="params_tops_hint"><source></source><translation>Touch the hours at which the time is announced.</translation></message>
    <message id="params_veille"><source></source><translation>Standby screen</translation></message>
    <message id="params_veille_band"><source></source><translation>Band colour</translation></message>
    <message id="params_veille_date"><source></source><translation>Date</translation></message>
    <message id="params_veille_hint"><source></source><translation>For this player only; changes apply at once. The slider beside the preview moves the band.</translation></message>
    <message id="params_veille_no_folder"><source></source><translation>Choose a folder…</translation></message>
    <message id="params_veille_opacity"><source></source><translation>Opacity</translation></message>
    <message id="params_veille_pictures"><source></source><translation>Your pictures</translation></message>
    <message id="params_veille_shown"><source></source><translation>Show</translation></message>
    <message id="params_veille_text"><source></source><translation>Text colour</translation></message>
    <message id="params_veille_time"><source></source><translation>Time</translation></message>
    <message id="params_veille_title"><source></source><translation>Track</translation></message>
    <message id="params_wrong_password"><source></source><translation>This PIN is not correct.</translation></message>
    <message id="up_err_max_size"><source></source><translation>This file is too large: 1 MB at most.</translation></message>
    <message id="warning_secours_no_choice"><source></source><translation>Tick at least one folder.</translation></message>
</context>
</TS>
