<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name></name>
    <message id="all_warning_del_element"><source></source><translation>¿Eliminar este elemento?</translation></message>
    <message id="grid_about_radio"><source></source><translation>Acerca de esta radio</translation></message>
    <message id="grid_empty_hint"><source></source><translation>Este programa está vacío. Toque una imagen de la derecha para añadir su música y elija después a qué horas suena.</translation></message>
    <message id="grid_err_add_sugg_or_amb"><source></source><translation>Añada al menos una radio o un ambiente al programa.</translation></message>
    <message id="grid_err_no_name"><source></source><translation>Ponga un nombre al programa.</translation></message>
    <message id="grid_favourites"><source></source><translation>Favoritos</translation></message>
    <message id="grid_hide_empty"><source></source><translation>Ocultar vacíos</translation></message>
    <message id="grid_hours_hint"><source></source><translation>Toque las horas en que debe sonar cada elemento. En una hora libre no suena música.</translation></message>
    <message id="grid_no_match"><source></source><translation>Sin resultados.</translation></message>
    <message id="grid_nothing_to_add"><source></source><translation>Aquí no queda nada que añadir.</translation></message>
    <message id="grid_period_explanation"><source></source><translation>Las fechas son opcionales. En esos días, este programa sustituye al que esté sonando.</translation></message>
    <message id="grid_sort_by_hour"><source></source><translation>Ordenar por primera hora</translation></message>
    <message id="grid_sort_by_name"><source></source><translation>Ordenar por nombre</translation></message>
    <message id="grid_touch_to_add"><source></source><translation>Toque para añadir</translation></message>
</context>
</TS>
