<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="home_fallback_text"><source></source><translation>The service cannot be reached, so the player uses the music stored on this device. Your usual music will come back by itself. If this lasts, check the internet connection or contact support.</translation></message>
    <message id="home_fallback_title"><source></source><translation>Fallback music is on</translation></message>
    <message id="home_hide_sensitive"><source></source><translation>Filter sensitive content</translation></message>
    <message id="home_no_sections"><source></source><translation>The music of this shop is chosen by its manager.</translation></message>
    <message id="home_search_prompt"><source></source><translation>Search radios, RuZizis, ambiances…</translation></message>
    <message id="menu_ambiance"><source></source><translation>My ambiances</translation></message>
    <message id="menu_announcements"><source></source><translation>Announcements</translation></message>
    <message id="menu_calendar"><source></source><translation>Calendar</translation></message>
    <message id="menu_communication"><source></source><translation>Communication</translation></message>
    <message id="menu_find_music"><source></source><translation>Find music</translation></message>
    <message id="menu_fixed_messages"><source></source><translation>Fixed messages</translation></message>
    <message id="menu_ruzizi"><source></source><translation>My RuZizis</translation></message>
    <message id="menu_update_available"><source></source><translation>Update available</translation></message>
    <message id="menu_volume_schedule"><source></source><translation>Volume schedule</translation></message>
    <message id="mixer_advertisements"><source></source><translation>Advertisements</translation></message>
    <message id="mixer_messages"><source></source><translation>Messages</translation></message>
    <message id="playing_add_to_ruzizi"><source></source><translation>Add this track to a RuZizi</translation></message>
    <message id="playing_allow"><source></source><translation>Take this track off the blacklist</translation></message>
    <message id="playing_ambiance"><source></source><translation>Ambiance</translation></message>
    <message id="playing_blacklist"><source></source><translation>Never play this track again</translation></message>
    <message id="playing_closed"><source></source><translation>Outside opening hours</translation></message>
    <message id="playing_closed_hint"><source></source><translation>The music will start by itself at opening time.</translation></message>
    <message id="playing_help"><source></source><translation>Help</translation></message>
    <message id="playing_make_ambiance"><source></source><translation>Make an ambiance from this track</translation></message>
    <message id="playing_minimise"><source></source><translation>Minimise</translation></message>
    <message id="playing_now"><source></source><translation>Now playing</translation></message>
    <message id="playing_paused"><source></source><translation>Paused</translation></message>
    <message id="playing_remote_control"><source></source><translation>Remote control</translation></message>
    <message id="playing_restore"><source></source><translation>Restore</translation></message>
    <message id="playing_settings"><source></source><translation>Settings</translation></message>
    <message id="transport_mixer"><source></source><translation>Volume of messages and advertisements</translation></message>
    <message id="transport_mute"><source></source><translation>Mute</translation></message>
    <message id="transport_next"><source></source><translation>Next track</translation></message>
    <message id="transport_pause"><source></source><translation>Pause</translation></message>
    <message id="transport_play"><source></source><translation>Play</translation></message>
    <message id="transport_previous"><source></source><translation>Restart the track</translation></message>
    <message id="transport_unmute"><source></source><translation>Turn the sound back on</translation></message>
</context>
</TS>
