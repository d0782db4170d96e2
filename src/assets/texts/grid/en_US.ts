<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="all_warning_del_element"><source></source><translation>Delete this item?</translation></message>
    <message id="grid_about_radio"><source></source><translation>About this radio</translation></message>
    <message id="grid_empty_hint"><source></source><translation>This programme is empty. Touch a picture on the right to add its music, then choose the hours at which it plays.</translation></message>
    <message id="grid_err_add_sugg_or_amb"><source></source><translation>Add at least one radio or ambiance to the programme.</translation></message>
    <message id="grid_err_no_name"><source></source><translation>Give the programme a name.</translation></message>
    <message id="grid_favourites"><source></source><translation>Favourites</translation></message>
    <message id="grid_hide_empty"><source></source><translation>Hide unused</translation></message>
    <message id="grid_hours_hint"><source></source><translation>Touch the hours at which each one should play. No music plays in an hour left free.</translation></message>
    <message id="grid_no_match"><source></source><translation>Nothing matches.</translation></message>
    <message id="grid_nothing_to_add"><source></source><translation>Nothing left to add here.</translation></message>
    <message id="grid_period_explanation"><source></source><translation>Dates are optional. On these days, this programme takes the place of the one you are playing.</translation></message>
    <message id="grid_sort_by_hour"><source></source><translation>Sort by first hour</translation></message>
    <message id="grid_sort_by_name"><source></source><translation>Sort by name</translation></message>
    <message id="grid_touch_to_add"><source></source><translation>Touch to add</translation></message>
</context>
</TS>
