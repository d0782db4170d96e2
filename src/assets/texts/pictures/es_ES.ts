<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name></name>
    <message id="pictures_change"><source></source><translation>Cambiar la imagen</translation></message>
    <message id="pictures_title"><source></source><translation>Imagen</translation></message>
</context>
</TS>
