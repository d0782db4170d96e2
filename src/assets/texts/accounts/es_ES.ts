<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name></name>
    <message id="account_groups_edit"><source></source><translation>Modificar los grupos</translation></message>
    <message id="account_groups_hint"><source></source><translation>Toque un nombre y vuelva a tocarlo para cambiarlo.</translation></message>
    <message id="account_groups_title"><source></source><translation>Grupos de cuentas</translation></message>
    <message id="all_operation_terminee"><source></source><translation>Hecho.</translation></message>
    <message id="copy_accounts"><source></source><translation>Cuentas</translation></message>
    <message id="copy_accounts_hint"><source></source><translation>Marque las cuentas a las que copiar. Al elegir un grupo se marcan todas sus cuentas.</translation></message>
    <message id="copy_add"><source></source><translation>Añadir una cuenta</translation></message>
    <message id="copy_filter"><source></source><translation>Marcar un grupo…</translation></message>
    <message id="copy_form_add"><source></source><translation>Nueva cuenta</translation></message>
    <message id="copy_form_change"><source></source><translation>Modificar la cuenta</translation></message>
    <message id="copy_form_hint"><source></source><translation>La cuenta se guarda en cuanto se comprueban su usuario y su contraseña.</translation></message>
    <message id="copy_group"><source></source><translation>Grupo</translation></message>
    <message id="copy_groups"><source></source><translation>Grupos</translation></message>
    <message id="copy_no_account"><source></source><translation>Todavía no hay ninguna cuenta. Añada las tiendas a las que quiere copiar los ajustes de esta.</translation></message>
    <message id="copy_parts"><source></source><translation>Qué copiar</translation></message>
    <message id="copy_parts_hint"><source></source><translation>De esta cuenta a cada cuenta marcada, sustituyendo lo que tenía.</translation></message>
    <message id="err_no_source_selected"><source></source><translation>Marque qué quiere copiar.</translation></message>
    <message id="params_access_failed"><source></source><translation>El usuario o la contraseña no son correctos, o la cuenta ya no está activa.</translation></message>
    <message id="params_err_no_compte_selected"><source></source><translation>Marque al menos una cuenta.</translation></message>
    <message id="params_err_nom_compte"><source></source><translation>Ponga un nombre a la cuenta.</translation></message>
    <message id="params_err_selection_compte"><source></source><translation>Marque una sola cuenta para modificarla.</translation></message>
    <message id="params_err_supprime_groupe"><source></source><translation>Toque primero el grupo que quiere eliminar.</translation></message>
    <message id="params_no_groupe"><source></source><translation>Sin grupo</translation></message>
    <message id="params_nom_groupe"><source></source><translation>Nuevo grupo</translation></message>
    <message id="params_warning_supprime_compte"><source></source><translation>¿Quitar de esta lista las cuentas marcadas? En el servicio siguen como están.</translation></message>
</context>
</TS>
