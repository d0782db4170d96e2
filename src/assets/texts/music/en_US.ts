<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="blacklist_empty"><source></source><translation>No track is on the blacklist.</translation></message>
    <message id="blacklist_hint"><source></source><translation>These tracks are left out of your music.</translation></message>
    <message id="blacklist_remove"><source></source><translation>Take off the blacklist</translation></message>
    <message id="blacklist_title"><source></source><translation>Blacklist</translation></message>
    <message id="recherche_added_to"><source></source><translation>“%1” is in “%2”</translation></message>
    <message id="recherche_alerte_filtres"><source></source><translation>First choose a style, or type a title or an artist.</translation></message>
    <message id="recherche_duree"><source></source><translation>Length in minutes</translation></message>
    <message id="recherche_duree_max"><source></source><translation>To</translation></message>
    <message id="recherche_duree_min"><source></source><translation>From</translation></message>
    <message id="recherche_filling"><source></source><translation>Adding to “%1”</translation></message>
    <message id="recherche_hint"><source></source><translation>Choose a style above, or type a title or an artist. The filters then narrow the results.</translation></message>
    <message id="recherche_make_ambiance"><source></source><translation>Make an ambiance from this track</translation></message>
    <message id="recherche_nothing"><source></source><translation>No track matches. Try other words or fewer filters.</translation></message>
    <message id="recherche_prompt"><source></source><translation>Title or artist</translation></message>
    <message id="recherche_title"><source></source><translation>Find music</translation></message>
    <message id="ruzizi_add_to"><source></source><translation>Add to a RuZizi</translation></message>
    <message id="ruzizi_add_tracks"><source></source><translation>Add tracks</translation></message>
    <message id="ruzizi_choose"><source></source><translation>Choose a RuZizi for this track.</translation></message>
    <message id="ruzizi_create_date"><source></source><translation>Created on </translation></message>
    <message id="ruzizi_delete_mp3_confirm"><source></source><translation>Remove this track from the RuZizi?</translation></message>
    <message id="ruzizi_duree_totale"><source></source><translation>Total length: </translation></message>
    <message id="ruzizi_empty"><source></source><translation>This RuZizi is still empty. Tap “Add tracks” to search the catalogue.</translation></message>
    <message id="ruzizi_err_no_name"><source></source><translation>Give the RuZizi a name.</translation></message>
    <message id="ruzizi_err_nom_existe"><source></source><translation>Another RuZizi already has this name.</translation></message>
    <message id="ruzizi_mode_change"><source></source><translation>Change</translation></message>
    <message id="ruzizi_mode_position"><source></source><translation>In order</translation></message>
    <message id="ruzizi_mode_shuffle"><source></source><translation>Shuffled</translation></message>
    <message id="ruzizi_move_down"><source></source><translation>Move down</translation></message>
    <message id="ruzizi_move_up"><source></source><translation>Move up</translation></message>
    <message id="ruzizi_none_yet"><source></source><translation>You have no RuZizi yet. Create one from the home screen.</translation></message>
    <message id="ruzizi_order_hint"><source></source><translation>Drag a track by its handle, or select it and use the arrows.</translation></message>
    <message id="ruzizi_remove_track"><source></source><translation>Remove from this RuZizi</translation></message>
    <message id="ruzizi_titres"><source></source><translation>tracks</translation></message>
</context>
</TS>
