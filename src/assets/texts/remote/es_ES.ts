<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name></name>
    <message id="qrcode_browser"><source></source><translation>Abrir en el navegador</translation></message>
    <message id="qrcode_info"><source></source><translation>Escanee este código con su móvil para controlar la música desde cualquier punto de la tienda.</translation></message>
    <message id="qrcode_info3"><source></source><translation>El mando a distancia está desactivado en este reproductor. Actívelo en los ajustes y escanee este código.</translation></message>
    <message id="qrcode_title"><source></source><translation>Mando a distancia</translation></message>
</context>
</TS>
