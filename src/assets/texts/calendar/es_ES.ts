<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name></name>
    <message id="cal_first_column"><source></source><translation>Qué está previsto</translation></message>
    <message id="cal_next_week"><source></source><translation>Semana siguiente</translation></message>
    <message id="cal_previous_week"><source></source><translation>Semana anterior</translation></message>
    <message id="cal_title"><source></source><translation>Calendario</translation></message>
    <message id="cal_titre_annonces"><source></source><translation>Anuncios</translation></message>
    <message id="cal_titre_grid"><source></source><translation>Programas</translation></message>
    <message id="cal_titre_messages"><source></source><translation>Mensajes fijos</translation></message>
    <message id="comm_groupe"><source></source><translation>Grupo</translation></message>
</context>
</TS>
