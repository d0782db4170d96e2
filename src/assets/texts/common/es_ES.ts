<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name></name>
    <message id="alert_cancel"><source></source><translation>Cancelar</translation></message>
    <message id="alert_no"><source></source><translation>No</translation></message>
    <message id="alert_ok"><source></source><translation>Aceptar</translation></message>
    <message id="alert_yes"><source></source><translation>Sí</translation></message>
</context>
</TS>
