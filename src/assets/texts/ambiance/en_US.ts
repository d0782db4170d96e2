<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="ambiance_add_style"><source></source><translation>Tap a style to add it to the mix</translation></message>
    <message id="ambiance_edit"><source></source><translation>Edit ambiance</translation></message>
    <message id="ambiance_empty"><source></source><translation>This ambiance is still empty. Add styles from the strip above, then set how often each one plays.</translation></message>
    <message id="ambiance_err_no_name"><source></source><translation>Give the ambiance a name.</translation></message>
    <message id="ambiance_err_nom_existe"><source></source><translation>Another ambiance already has this name.</translation></message>
    <message id="ambiance_freq_0"><source></source><translation>Never</translation></message>
    <message id="ambiance_freq_100"><source></source><translation>Very often</translation></message>
    <message id="ambiance_freq_25"><source></source><translation>Rarely</translation></message>
    <message id="ambiance_freq_50"><source></source><translation>Sometimes</translation></message>
    <message id="ambiance_freq_75"><source></source><translation>Often</translation></message>
    <message id="ambiance_genres"><source></source><translation>Sub-genres</translation></message>
    <message id="ambiance_genres_done"><source></source><translation>Done</translation></message>
    <message id="ambiance_genres_failed"><source></source><translation>The sub-genres could not be loaded. Your choice stays as it was.</translation></message>
    <message id="ambiance_genres_hint"><source></source><translation>Choose none to hear the whole style.</translation></message>
    <message id="ambiance_genres_none"><source></source><translation>This style has no sub-genres.</translation></message>
    <message id="ambiance_remove_style"><source></source><translation>Remove from this ambiance</translation></message>
    <message id="ambiance_share"><source></source><translation>Frequency</translation></message>
    <message id="ambiance_warning_del_ambiance_obj"><source></source><translation>Remove this style from the ambiance?</translation></message>
</context>
</TS>
