<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name></name>
    <message id="all_reduire"><source></source><translation>Ver menos</translation></message>
    <message id="all_voir_tout"><source></source><translation>Ver todo</translation></message>
    <message id="ambiance_warning_del_ambiance"><source></source><translation>¿Eliminar este ambiente?</translation></message>
    <message id="ambiance_warning_del_ambiance_grid"><source></source><translation>Este ambiente suena en el programa:</translation></message>
    <message id="ambiance_warning_del_ambiance_grid2"><source></source><translation>¿Eliminarlo de todos modos?</translation></message>
    <message id="browser_about_radio"><source></source><translation>Acerca de esta radio</translation></message>
    <message id="browser_mark_favourite"><source></source><translation>Añadir a mis favoritos</translation></message>
    <message id="browser_no_ambiances"><source></source><translation>Cree un ambiente para mezclar los estilos que le van a su tienda.</translation></message>
    <message id="browser_no_favourites"><source></source><translation>Toque la estrella de una imagen para tenerla aquí.</translation></message>
    <message id="browser_no_grids"><source></source><translation>Cree un programa para planificar la música de su semana.</translation></message>
    <message id="browser_no_match"><source></source><translation>Aquí nada coincide con su búsqueda.</translation></message>
    <message id="browser_no_radios"><source></source><translation>No hay ninguna radio disponible por ahora.</translation></message>
    <message id="browser_no_ruzizis"><source></source><translation>Cree una RuZizi para reunir las canciones que le gustan.</translation></message>
    <message id="browser_unmark_favourite"><source></source><translation>Quitar de mis favoritos</translation></message>
    <message id="grid_warning_del_grid"><source></source><translation>¿Eliminar este programa?</translation></message>
    <message id="info_ambiance"><source></source><translation>Un ambiente es su propia mezcla de estilos: usted fija las proporciones y nosotros elegimos las canciones.</translation></message>
    <message id="info_favoris"><source></source><translation>La música que ha marcado con una estrella. Toque una imagen para escucharla.</translation></message>
    <message id="info_genre"><source></source><translation>Una radio para cada género musical. Toque una imagen para escucharla.</translation></message>
    <message id="info_grille"><source></source><translation>Un programa cambia la música por sí solo, hora a hora, durante toda la semana.</translation></message>
    <message id="info_restriction1"><source></source><translation>Esta radio solo suena de</translation></message>
    <message id="info_restriction2"><source></source><translation>a</translation></message>
    <message id="info_ruzizi"><source></source><translation>Una RuZizi es su propia lista: usted elige cada canción.</translation></message>
    <message id="info_suggestion"><source></source><translation>Radios elegidas para su actividad y para este momento del día. Toque una imagen para escucharla.</translation></message>
    <message id="multi.label_par_defaut"><source></source><translation>Programa por defecto</translation></message>
    <message id="rad_info_artistes"><source></source><translation>Artistas</translation></message>
    <message id="rad_info_langues"><source></source><translation>Idiomas</translation></message>
    <message id="rad_info_recommande"><source></source><translation>Recomendada para</translation></message>
    <message id="rad_info_tempo"><source></source><translation>Tempo</translation></message>
    <message id="rad_info_tendances"><source></source><translation>Tendencias</translation></message>
    <message id="rad_info_titres"><source></source><translation>canciones</translation></message>
    <message id="ruzizi_warning_del_ruzizi"><source></source><translation>¿Eliminar esta RuZizi?</translation></message>
    <message id="ruzizi_warning_del_ruzizi_grid"><source></source><translation>Esta RuZizi suena en el programa:</translation></message>
    <message id="ruzizi_warning_del_ruzizi_grid2"><source></source><translation>¿Eliminarla de todos modos?</translation></message>
</context>
</TS>
