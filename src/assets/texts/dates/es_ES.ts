<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name></name>
    <message id="date_prompt"><source></source><translation>DD/MM/AAAA</translation></message>
    <message id="date_today"><source></source><translation>Hoy</translation></message>
</context>
</TS>
