<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name></name>
    <message id="alert_cancel"><source></source><translation>Cancelar</translation></message>
    <message id="alert_no"><source></source><translation>No</translation></message>
    <message id="alert_ok"><source></source><translation>Aceptar</translation></message>
    <message id="alert_yes"><source></source><translation>Sí</translation></message>
    <message id="all_add"><source></source><translation>Añadir</translation></message>
    <message id="all_add_ambiances"><source></source><translation>Nuevo ambiente</translation></message>
    <message id="all_add_programmes"><source></source><translation>Nuevo programa</translation></message>
    <message id="all_add_ruzizi"><source></source><translation>Nueva RuZizi</translation></message>
    <message id="all_ambiance_from_title"><source></source><translation>Ambiente creado a partir de la canción</translation></message>
    <message id="all_ambiances"><source></source><translation>Ambientes</translation></message>
    <message id="all_back"><source></source><translation>Volver</translation></message>
    <message id="all_close"><source></source><translation>Cerrar</translation></message>
    <message id="all_confirm_delete"><source></source><translation>Confirmar la eliminación</translation></message>
    <message id="all_confirmation"><source></source><translation>Confirmación</translation></message>
    <message id="all_copie_de"><source></source><translation>Copia de</translation></message>
    <message id="all_copier"><source></source><translation>Copiar</translation></message>
    <message id="all_creer"><source></source><translation>Crear</translation></message>
    <message id="all_delete"><source></source><translation>Eliminar</translation></message>
    <message id="all_description"><source></source><translation>Descripción</translation></message>
    <message id="all_edit"><source></source><translation>Editar</translation></message>
    <message id="all_err_date_chevauche_radio"><source></source><translation>Estas fechas se solapan con las de</translation></message>
    <message id="all_err_date_debut_fin"><source></source><translation>La fecha de inicio no puede ser posterior a la de fin.</translation></message>
    <message id="all_err_date_periode_ou_rien"><source></source><translation>Indique una fecha de inicio y otra de fin, o ninguna de las dos.</translation></message>
    <message id="all_err_no_date_debut"><source></source><translation>Elija una fecha de inicio.</translation></message>
    <message id="all_err_no_date_fin"><source></source><translation>Elija una fecha de fin.</translation></message>
    <message id="all_err_no_libelle"><source></source><translation>Escriba un nombre.</translation></message>
    <message id="all_err_periode_inadequate"><source></source><translation>Estas fechas no son válidas</translation></message>
    <message id="all_heures"><source></source><translation>horas</translation></message>
    <message id="all_home"><source></source><translation>Inicio</translation></message>
    <message id="all_listen"><source></source><translation>Escuchar</translation></message>
    <message id="all_login"><source></source><translation>Usuario</translation></message>
    <message id="all_login_missing"><source></source><translation>Escriba su usuario.</translation></message>
    <message id="all_mes_favoris"><source></source><translation>Mis favoritos</translation></message>
    <message id="all_mes_programmes"><source></source><translation>Mis programas</translation></message>
    <message id="all_name"><source></source><translation>Nombre</translation></message>
    <message id="all_nos_genres"><source></source><translation>Nuestros géneros</translation></message>
    <message id="all_nos_suggestions"><source></source><translation>Nuestras sugerencias</translation></message>
    <message id="all_pass_missing"><source></source><translation>Escriba su contraseña.</translation></message>
    <message id="all_password"><source></source><translation>Contraseña</translation></message>
    <message id="all_ruzizi"><source></source><translation>RuZizi</translation></message>
    <message id="all_save"><source></source><translation>Guardar</translation></message>
    <message id="all_search"><source></source><translation>Buscar</translation></message>
</context>
</TS>
