<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="all_reduire"><source></source><translation>See less</translation></message>
    <message id="all_voir_tout"><source></source><translation>See all</translation></message>
    <message id="ambiance_warning_del_ambiance"><source></source><translation>Delete this ambiance?</translation></message>
    <message id="ambiance_warning_del_ambiance_grid"><source></source><translation>This ambiance plays in the programme:</translation></message>
    <message id="ambiance_warning_del_ambiance_grid2"><source></source><translation>Delete it all the same?</translation></message>
    <message id="browser_about_radio"><source></source><translation>About this radio</translation></message>
    <message id="browser_mark_favourite"><source></source><translation>Add to my favourites</translation></message>
    <message id="browser_no_ambiances"><source></source><translation>Create an ambiance to mix the styles that suit your shop.</translation></message>
    <message id="browser_no_favourites"><source></source><translation>Tap the star on any picture to keep it here.</translation></message>
    <message id="browser_no_grids"><source></source><translation>Create a programme to plan the music of your week.</translation></message>
    <message id="browser_no_match"><source></source><translation>Nothing here matches your search.</translation></message>
    <message id="browser_no_radios"><source></source><translation>No radio is on offer at the moment.</translation></message>
    <message id="browser_no_ruzizis"><source></source><translation>Create a RuZizi to gather the tracks that you like.</translation></message>
    <message id="browser_unmark_favourite"><source></source><translation>Remove from my favourites</translation></message>
    <message id="grid_warning_del_grid"><source></source><translation>Delete this programme?</translation></message>
    <message id="info_ambiance"><source></source><translation>An ambiance is your own mix of styles: you set the shares, we choose the tracks.</translation></message>
    <message id="info_favoris"><source></source><translation>The music that you have marked with a star. Tap a picture to play it.</translation></message>
    <message id="info_genre"><source></source><translation>One radio for each genre of music. Tap a picture to play it.</translation></message>
    <message id="info_grille"><source></source><translation>A programme changes the music by itself, hour by hour, all week long.</translation></message>
    <message id="info_restriction1"><source></source><translation>This radio only plays from</translation></message>
    <message id="info_restriction2"><source></source><translation>to</translation></message>
    <message id="info_ruzizi"><source></source><translation>A RuZizi is a playlist of your own: you choose every track.</translation></message>
    <message id="info_suggestion"><source></source><translation>Radios chosen for your trade and for this time of day. Tap a picture to play it.</translation></message>
    <message id="multi.label_par_defaut"><source></source><translation>Default programme</translation></message>
    <message id="rad_info_artistes"><source></source><translation>Artists</translation></message>
    <message id="rad_info_langues"><source></source><translation>Languages</translation></message>
    <message id="rad_info_recommande"><source></source><translation>Recommended for</translation></message>
    <message id="rad_info_tempo"><source></source><translation>Tempo</translation></message>
    <message id="rad_info_tendances"><source></source><translation>Trends</translation></message>
    <message id="rad_info_titres"><source></source><translation>tracks</translation></message>
    <message id="ruzizi_warning_del_ruzizi"><source></source><translation>Delete this RuZizi?</translation></message>
    <message id="ruzizi_warning_del_ruzizi_grid"><source></source><translation>This RuZizi plays in the programme:</translation></message>
    <message id="ruzizi_warning_del_ruzizi_grid2"><source></source><translation>Delete it all the same?</translation></message>
</context>
</TS>
