<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name></name>
    <message id="ambiance_edit"><source></source><translation>Editar el ambiente</translation></message>
    <message id="ambiance_err_no_name"><source></source><translation>Ponga un nombre al ambiente.</translation></message>
    <message id="ambiance_err_nom_existe"><source></source><translation>Ya existe otro ambiente con este nombre.</translation></message>
</context>
</TS>
