<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name></name>
    <message id="ruzizi_info_doublon"><source></source><translation>Esta canción ya está en la lista. ¿Quiere añadirla de nuevo?</translation></message>
</context>
</TS>
