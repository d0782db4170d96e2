<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name></name>
    <message id="param__warning_secours_no_choice"><source></source><translation>Marque al menos una carpeta de música de respaldo.</translation></message>
    <message id="params_account"><source></source><translation>Cuenta</translation></message>
    <message id="params_account_copy"><source></source><translation>Copiar a otras cuentas</translation></message>
    <message id="params_account_hint"><source></source><translation>Los datos con los que se conecta este reproductor.</translation></message>
    <message id="params_accounts"><source></source><translation>Sus tiendas</translation></message>
    <message id="params_activity"><source></source><translation>Actividad</translation></message>
    <message id="params_choose"><source></source><translation>Elegir…</translation></message>
    <message id="params_closing"><source></source><translation>Cierre</translation></message>
    <message id="params_confirm"><source></source><translation>Confirmar</translation></message>
    <message id="params_confirm_restart"><source></source><translation>El reproductor debe reiniciarse para aplicar estos cambios. ¿Reiniciarlo ahora?</translation></message>
    <message id="params_restart_failed"><source></source><translation>No se ha podido volver a iniciar el reproductor. Sigue como antes; los cambios se aplicarán en su próximo inicio.</translation></message>
    <message id="params_device"><source></source><translation>Este reproductor</translation></message>
    <message id="params_device_hint"><source></source><translation>Su idioma, su arranque y su control a distancia.</translation></message>
    <message id="params_enter_admin"><source></source><translation>Escriba su PIN para cambiar los permisos.</translation></message>
    <message id="params_enter_default"><source></source><translation>Aún no hay PIN. El código que escriba ahora quedará guardado.</translation></message>
    <message id="params_err_activite"><source></source><translation>Elija su actividad.</translation></message>
    <message id="params_err_horaire_fermeture"><source></source><translation>Elija la hora y los minutos de cierre.</translation></message>
    <message id="params_err_horaire_fermeture2"><source></source><translation>La hora de cierre no es válida. Elíjala en las listas o escriba dos cifras en cada una, por ejemplo 19:00.</translation></message>
    <message id="params_err_horaire_ouverture"><source></source><translation>Elija la hora y los minutos de apertura.</translation></message>
    <message id="params_err_horaire_ouverture2"><source></source><translation>La hora de apertura no es válida. Elíjala en las listas o escriba dos cifras en cada una, por ejemplo 08:30.</translation></message>
    <message id="params_eyedropper"><source></source><translation>Tomar un color de la pantalla</translation></message>
    <message id="params_fond_veille_info1"><source></source><translation>Carpeta de imágenes JPEG para la pantalla de reposo</translation></message>
    <message id="params_hours"><source></source><translation>Horario de apertura</translation></message>
    <message id="params_hours_hint"><source></source><translation>La música se detiene fuera de este horario. Con 00:00 en ambos, suena día y noche.</translation></message>
    <message id="params_language"><source></source><translation>Idioma</translation></message>
    <message id="params_logo_format"><source></source><translation>Imagen %1, 1 MB como máximo</translation></message>
    <message id="params_logo_interface"><source></source><translation>Logotipo del menú</translation></message>
    <message id="params_logo_veille"><source></source><translation>Logotipo de reposo</translation></message>
    <message id="params_logos"><source></source><translation>Logotipos</translation></message>
    <message id="params_logos_hint"><source></source><translation>Toque un logotipo para sustituirlo. El cambio es inmediato.</translation></message>
    <message id="params_manager"><source></source><translation>Responsable</translation></message>
    <message id="params_opening"><source></source><translation>Apertura</translation></message>
    <message id="params_password_clear"><source></source><translation>Se ha borrado el PIN. El próximo código que confirme será el nuevo PIN.</translation></message>
    <message id="params_pin"><source></source><translation>PIN del responsable</translation></message>
    <message id="params_remote_control"><source></source><translation>Permitir el mando a distancia</translation></message>
    <message id="params_right_all"><source></source><translation>Todas las funciones</translation></message>
    <message id="params_right_announcements"><source></source><translation>Anuncios</translation></message>
    <message id="params_right_favourites"><source></source><translation>Favoritos</translation></message>
    <message id="params_right_genres"><source></source><translation>Géneros</translation></message>
    <message id="params_right_grids"><source></source><translation>Programas</translation></message>
    <message id="params_right_messages"><source></source><translation>Mensajes fijos</translation></message>
    <message id="params_right_player"><source></source><translation>Reproductor</translation></message>
    <message id="params_right_search"><source></source><translation>Búsqueda de canciones</translation></message>
    <message id="params_right_settings"><source></source><translation>Ajustes</translation></message>
    <message id="params_right_settings_hint"><source></source><translation>Sin este permiso nadie podrá abrir los ajustes en este reproductor, ni siquiera usted. Solo el servicio técnico puede restablecerlo.</translation></message>
    <message id="params_right_suggestions"><source></source><translation>Sugerencias</translation></message>
    <message id="params_right_volumes"><source></source><translation>Programación del volumen</translation></message>
    <message id="params_right_web"><source></source><translation>Modo web</translation></message>
    <message id="params_rights"><source></source><translation>Permisos</translation></message>
    <message id="params_rights_hint"><source></source><translation>El personal solo ve lo que está marcado. El reproductor se reinicia para aplicar un cambio.</translation></message>
    <message id="params_secours"><source></source><translation>Música de respaldo</translation></message>
    <message id="params_secours_hint"><source></source><translation>Guardada en este reproductor, suena cuando no hay Internet. Elija hasta tres carpetas.</translation></message>
    <message id="params_secours_none"><source></source><translation>No hay carpetas de música de respaldo para esta cuenta.</translation></message>
    <message id="params_start_at_login"><source></source><translation>Iniciar automáticamente con el ordenador</translation></message>
    <message id="params_title"><source></source><translation>Ajustes</translation></message>
    <message id="params_tops"><source></source><translation>Señal horaria</translation></message>
    <message id="params_tops_hint"><source></source><translation>Toque las horas a las que se anuncia la hora.</translation></message>
    <message id="params_veille"><source></source><translation>Pantalla de reposo</translation></message>
    <message id="params_veille_band"><source></source><translation>Banda</translation></message>
    <message id="params_veille_date"><source></source><translation>Fecha</translation></message>
    <message id="params_veille_hint"><source></source><translation>Solo para este reproductor; los cambios son inmediatos. El control junto a la vista previa mueve la banda.</translation></message>
    <message id="params_veille_no_folder"><source></source><translation>Elegir una carpeta…</translation></message>
    <message id="params_veille_opacity"><source></source><translation>Opacidad</translation></message>
    <message id="params_veille_pictures"><source></source><translation>Sus imágenes</translation></message>
    <message id="params_veille_shown"><source></source><translation>Mostrar</translation></message>
    <message id="params_veille_text"><source></source><translation>Texto</translation></message>
    <message id="params_veille_time"><source></source><translation>Hora</translation></message>
    <message id="params_veille_title"><source></source><translation>Canción</translation></message>
    <message id="params_wrong_password"><source></source><translation>El PIN no es correcto.</translation></message>
    <message id="up_err_max_size"><source></source><translation>Este archivo es demasiado grande: 1 MB como máximo.</translation></message>
    <message id="warning_secours_no_choice"><source></source><translation>Marque al menos una carpeta.</translation></message>
</context>
</TS>
