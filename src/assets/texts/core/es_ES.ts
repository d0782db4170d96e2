<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name></name>
    <message id="ambiance_info1"><source></source><translation> no tiene canciones suficientes para llenar la hora. Falta música para:</translation></message>
    <message id="ambiance_info2"><source></source><translation>– amplíe los filtros o añada un estilo a este ambiente.</translation></message>
    <message id="const_day.all"><source></source><translation>Todos los días</translation></message>
    <message id="const_day.friday"><source></source><translation>Viernes</translation></message>
    <message id="const_day.monday"><source></source><translation>Lunes</translation></message>
    <message id="const_day.saturday"><source></source><translation>Sábado</translation></message>
    <message id="const_day.sunday"><source></source><translation>Domingo</translation></message>
    <message id="const_day.thursday"><source></source><translation>Jueves</translation></message>
    <message id="const_day.tuesday"><source></source><translation>Martes</translation></message>
    <message id="const_day.wednesday"><source></source><translation>Miércoles</translation></message>
    <message id="login_err_forget_pass"><source></source><translation>El usuario o la contraseña no son correctos. Compruébelos o pida que le enviemos de nuevo sus datos de acceso.</translation></message>
</context>
</TS>
