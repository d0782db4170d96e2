<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name></name>
    <message id="all_jingle"><source></source><translation>Jingle</translation></message>
    <message id="all_message"><source></source><translation>Mensaje</translation></message>
    <message id="all_nommer_annonce"><source></source><translation>Nombre su anuncio</translation></message>
    <message id="all_nommer_message"><source></source><translation>Mi mensaje</translation></message>
    <message id="all_pub"><source></source><translation>Publicidad</translation></message>
    <message id="comm_col_days"><source></source><translation>Días</translation></message>
    <message id="comm_col_from"><source></source><translation>Desde</translation></message>
    <message id="comm_col_to"><source></source><translation>Hasta</translation></message>
    <message id="comm_col_weekday"><source></source><translation>Día de la semana</translation></message>
    <message id="comm_del_pub_client"><source></source><translation>¿Eliminar este anuncio y su grabación?</translation></message>
    <message id="comm_enabled"><source></source><translation>Activo</translation></message>
    <message id="comm_folder_files"><source></source><translation>Archivos de la carpeta</translation></message>
    <message id="comm_per_hour"><source></source><translation>%1 por hora</translation></message>
    <message id="comm_period_add"><source></source><translation>Añadir un periodo</translation></message>
    <message id="comm_period_delete"><source></source><translation>Eliminar</translation></message>
    <message id="comm_periods"><source></source><translation>Periodos de emisión</translation></message>
    <message id="comm_periods_empty"><source></source><translation>Ningún periodo: la franja se emite siempre.</translation></message>
    <message id="comm_periods_hint"><source></source><translation>Una hora en 0 deja ese lado abierto. Toque un periodo para elegirlo.</translation></message>
    <message id="comm_period_choose"><source></source><translation>Elegir este periodo</translation></message>
    <message id="comm_periods_title"><source></source><translation>Periodos de emisión</translation></message>
    <message id="comm_silent"><source></source><translation>Suena 0 veces por hora: deslice la barra para oírlo.</translation></message>
    <message id="comm_slots_empty"><source></source><translation>Esta cuenta aún no tiene franjas de anuncios.</translation></message>
    <message id="comm_slots_explanation"><source></source><translation>Cada franja se emite el número de veces elegido por hora, durante sus periodos. Una carpeta emite sus archivos por turnos; desmarque un archivo para excluirlo.</translation></message>
    <message id="comm_slots_title"><source></source><translation>Anuncios y publicidad</translation></message>
    <message id="comm_upload_annonce"><source></source><translation>Subir un anuncio</translation></message>
    <message id="msgclient_empty"><source></source><translation>Aún no ha grabado ningún mensaje.</translation></message>
    <message id="msgclient_title"><source></source><translation>Mis mensajes grabados</translation></message>
    <message id="msgfix_confirmation_suppression_message"><source></source><translation>¿Eliminar este mensaje, su grabación y todas sus emisiones?</translation></message>
    <message id="msgfix_manage"><source></source><translation>Mis mensajes</translation></message>
    <message id="msgfix_upload"><source></source><translation>Subir un mensaje</translation></message>
    <message id="up_browse"><source></source><translation>Elegir un archivo MP3</translation></message>
    <message id="up_clic_valider"><source></source><translation>Toque Enviar para subirlo</translation></message>
    <message id="up_err_no_file"><source></source><translation>Elija primero un archivo MP3.</translation></message>
    <message id="up_err_no_name"><source></source><translation>Dé un nombre a la grabación.</translation></message>
    <message id="up_err_size"><source></source><translation>Este archivo es demasiado grande: 2 MB como máximo.</translation></message>
    <message id="up_existe_deja"><source></source><translation>Este archivo ya se ha enviado.</translation></message>
    <message id="up_no_file"><source></source><translation>Ningún archivo elegido</translation></message>
    <message id="up_send"><source></source><translation>Enviar</translation></message>
    <message id="up_title_annonce"><source></source><translation>Subir un anuncio</translation></message>
    <message id="up_title_message"><source></source><translation>Subir un mensaje</translation></message>
    <message id="up_upload_complete"><source></source><translation>Su grabación se ha añadido.</translation></message>
</context>
</TS>
