<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name></name>
    <message id="login_choose_account"><source></source><translation>Elija una tienda</translation></message>
    <message id="login_connect"><source></source><translation>Iniciar sesión</translation></message>
    <message id="login_credential_send_email"><source></source><translation>Le hemos enviado sus datos de acceso a</translation></message>
    <message id="login_email"><source></source><translation>Correo electrónico</translation></message>
    <message id="login_email_err"><source></source><translation>Esta dirección de correo no es válida.</translation></message>
    <message id="login_email_not_found"><source></source><translation>Ninguna suscripción usa esta dirección de correo.</translation></message>
    <message id="login_help"><source></source><translation>Ayuda</translation></message>
    <message id="login_lost"><source></source><translation>¿Ha olvidado su usuario o contraseña?</translation></message>
    <message id="login_lost_info"><source></source><translation>Escriba el correo electrónico de su suscripción y le enviaremos su usuario y su contraseña.</translation></message>
    <message id="login_lost_title"><source></source><translation>Recuperar sus datos de acceso</translation></message>
    <message id="login_send"><source></source><translation>Enviar</translation></message>
    <message id="login_tagline"><source></source><translation>La música adecuada para su tienda, todo el día.</translation></message>
    <message id="login_title"><source></source><translation>Le damos la bienvenida</translation></message>
    <message id="welcome_start"><source></source><translation>Empezar</translation></message>
</context>
</TS>
