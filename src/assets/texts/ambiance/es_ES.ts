<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name></name>
    <message id="ambiance_add_style"><source></source><translation>Toque un estilo para añadirlo a la mezcla</translation></message>
    <message id="ambiance_edit"><source></source><translation>Editar el ambiente</translation></message>
    <message id="ambiance_empty"><source></source><translation>Este ambiente aún está vacío. Añada estilos desde la franja de arriba y ajuste la frecuencia de cada uno.</translation></message>
    <message id="ambiance_err_no_name"><source></source><translation>Ponga un nombre al ambiente.</translation></message>
    <message id="ambiance_err_nom_existe"><source></source><translation>Ya existe otro ambiente con este nombre.</translation></message>
    <message id="ambiance_freq_0"><source></source><translation>Nunca</translation></message>
    <message id="ambiance_freq_100"><source></source><translation>Mucho</translation></message>
    <message id="ambiance_freq_25"><source></source><translation>Poco</translation></message>
    <message id="ambiance_freq_50"><source></source><translation>A veces</translation></message>
    <message id="ambiance_freq_75"><source></source><translation>A menudo</translation></message>
    <message id="ambiance_genres"><source></source><translation>Subgéneros</translation></message>
    <message id="ambiance_genres_done"><source></source><translation>Listo</translation></message>
    <message id="ambiance_genres_failed"><source></source><translation>No se han podido cargar los subgéneros. Su selección no cambia.</translation></message>
    <message id="ambiance_genres_hint"><source></source><translation>Si no elige ninguno, suena todo el estilo.</translation></message>
    <message id="ambiance_genres_none"><source></source><translation>Este estilo no tiene subgéneros.</translation></message>
    <message id="ambiance_remove_style"><source></source><translation>Quitar de este ambiente</translation></message>
    <message id="ambiance_share"><source></source><translation>Frecuencia</translation></message>
    <message id="ambiance_warning_del_ambiance_obj"><source></source><translation>¿Quitar este estilo del ambiente?</translation></message>
</context>
</TS>
