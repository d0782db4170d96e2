<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name></name>
    <message id="grid_err_no_name"><source></source><translation>Ponga un nombre al programa.</translation></message>
</context>
</TS>
