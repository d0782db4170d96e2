<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name></name>
    <message id="msgfix_add_row"><source></source><translation>Añadir un mensaje</translation></message>
    <message id="msgfix_confirmation_suppression_groupe"><source></source><translation>¿Eliminar esta semana y todas sus emisiones?</translation></message>
    <message id="msgfix_confirmation_suppression_programmation"><source></source><translation>¿Eliminar esta emisión?</translation></message>
    <message id="msgfix_empty"><source></source><translation>No hay ningún mensaje previsto este día. Añada uno y elija su hora.</translation></message>
    <message id="msgfix_err_no_message_selected"><source></source><translation>Elija un mensaje…</translation></message>
    <message id="msgfix_nouvelle_semaine"><source></source><translation>Nueva semana</translation></message>
    <message id="msgfix_tab_announcements"><source></source><translation>Anuncios</translation></message>
    <message id="msgfix_tab_messages"><source></source><translation>Mensajes fijos</translation></message>
    <message id="msgfix_window_title"><source></source><translation>Comunicación</translation></message>
    <message id="volumes_add_point"><source></source><translation>Añadir un nivel</translation></message>
    <message id="volumes_confirmation_suppression_groupe"><source></source><translation>¿Eliminar esta semana y todos sus niveles de volumen?</translation></message>
    <message id="volumes_confirmation_suppression_volume"><source></source><translation>¿Eliminar este nivel de volumen?</translation></message>
    <message id="volumes_empty"><source></source><translation>La música suena a todo volumen durante todo el día. Añada un nivel para bajarla a partir de una hora.</translation></message>
    <message id="volumes_from_time"><source></source><translation>A partir de las</translation></message>
    <message id="volumes_hint"><source></source><translation>Cada nivel dura hasta el siguiente. Antes del primero, el volumen está al máximo.</translation></message>
    <message id="volumes_percent"><source></source><translation>%1 %</translation></message>
    <message id="volumes_title"><source></source><translation>Programación del volumen</translation></message>
</context>
</TS>
