<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name></name>
    <message id="all_warn_at_least_one_day"><source></source><translation>Elija al menos un día.</translation></message>
    <message id="grid_err_nom_existe"><source></source><translation>Este nombre ya está en uso.</translation></message>
    <message id="groups_add"><source></source><translation>Nueva semana</translation></message>
    <message id="groups_copy_day"><source></source><translation>Copiar este día</translation></message>
    <message id="groups_copy_hint"><source></source><translation>Sustituye lo previsto en los días que marque.</translation></message>
    <message id="groups_copy_title"><source></source><translation>Día que se copia: %1</translation></message>
    <message id="groups_default_hint"><source></source><translation>Se aplica en los días que no cubre ningún periodo</translation></message>
    <message id="groups_end"><source></source><translation>Fin</translation></message>
    <message id="groups_explanation"><source></source><translation>La semana predeterminada se repite todo el año. Una semana con fechas la sustituye del primer al último día de su periodo: para las rebajas, las fiestas o un evento.</translation></message>
    <message id="groups_not_loaded"><source></source><translation>Esperando la configuración de la tienda…</translation></message>
    <message id="groups_rename"><source></source><translation>Cambiar el nombre</translation></message>
    <message id="groups_start"><source></source><translation>Inicio</translation></message>
    <message id="groups_title"><source></source><translation>Semanas</translation></message>
    <message id="groups_whole_week"><source></source><translation>Toda la semana</translation></message>
    <message id="volumes_err_no_name"><source></source><translation>Póngale un nombre a esta semana.</translation></message>
</context>
</TS>
