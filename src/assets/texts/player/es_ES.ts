<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name></name>
    <message id="home_fallback_text"><source></source><translation>No hay conexión con el servicio, así que el reproductor usa la música guardada en este dispositivo. Su música habitual volverá sola. Si el problema persiste, compruebe la conexión a internet o contacte con el soporte.</translation></message>
    <message id="home_fallback_title"><source></source><translation>Suena la música de respaldo</translation></message>
    <message id="home_hide_sensitive"><source></source><translation>Filtrar contenido sensible</translation></message>
    <message id="home_no_sections"><source></source><translation>La música de esta tienda la elige su responsable.</translation></message>
    <message id="home_search_prompt"><source></source><translation>Buscar radios, RuZizis, ambientes…</translation></message>
    <message id="menu_ambiance"><source></source><translation>Mis ambientes</translation></message>
    <message id="menu_announcements"><source></source><translation>Anuncios</translation></message>
    <message id="menu_calendar"><source></source><translation>Calendario</translation></message>
    <message id="menu_communication"><source></source><translation>Comunicación</translation></message>
    <message id="menu_find_music"><source></source><translation>Buscar música</translation></message>
    <message id="menu_fixed_messages"><source></source><translation>Mensajes fijos</translation></message>
    <message id="menu_ruzizi"><source></source><translation>Mis RuZizis</translation></message>
    <message id="menu_update_available"><source></source><translation>Actualización disponible</translation></message>
    <message id="menu_volume_schedule"><source></source><translation>Horario de volumen</translation></message>
    <message id="mixer_advertisements"><source></source><translation>Publicidad</translation></message>
    <message id="mixer_messages"><source></source><translation>Mensajes</translation></message>
    <message id="playing_add_to_ruzizi"><source></source><translation>Añadir esta canción a una RuZizi</translation></message>
    <message id="playing_allow"><source></source><translation>Quitar esta canción de la lista negra</translation></message>
    <message id="playing_ambiance"><source></source><translation>Ambiente</translation></message>
    <message id="playing_blacklist"><source></source><translation>No volver a poner esta canción</translation></message>
    <message id="playing_closed"><source></source><translation>Fuera del horario</translation></message>
    <message id="playing_closed_hint"><source></source><translation>La música empezará sola a la hora de apertura.</translation></message>
    <message id="playing_help"><source></source><translation>Ayuda</translation></message>
    <message id="playing_make_ambiance"><source></source><translation>Crear un ambiente a partir de esta canción</translation></message>
    <message id="playing_minimise"><source></source><translation>Minimizar</translation></message>
    <message id="playing_now"><source></source><translation>Sonando ahora</translation></message>
    <message id="playing_paused"><source></source><translation>En pausa</translation></message>
    <message id="playing_remote_control"><source></source><translation>Mando a distancia</translation></message>
    <message id="playing_restore"><source></source><translation>Restaurar</translation></message>
    <message id="playing_settings"><source></source><translation>Ajustes</translation></message>
    <message id="transport_mixer"><source></source><translation>Volumen de los mensajes y de la publicidad</translation></message>
    <message id="transport_mute"><source></source><translation>Silenciar</translation></message>
    <message id="transport_next"><source></source><translation>Canción siguiente</translation></message>
    <message id="transport_pause"><source></source><translation>Pausa</translation></message>
    <message id="transport_play"><source></source><translation>Reproducir</translation></message>
    <message id="transport_previous"><source></source><translation>Reiniciar la canción</translation></message>
    <message id="transport_unmute"><source></source><translation>Activar el sonido</translation></message>
</context>
</TS>
