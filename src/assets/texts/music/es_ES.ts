<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name></name>
    <message id="blacklist_empty"><source></source><translation>No hay ninguna canción en la lista negra.</translation></message>
    <message id="blacklist_hint"><source></source><translation>Estas canciones quedan fuera de su música.</translation></message>
    <message id="blacklist_remove"><source></source><translation>Quitar de la lista negra</translation></message>
    <message id="blacklist_title"><source></source><translation>Lista negra</translation></message>
    <message id="recherche_added_to"><source></source><translation>«%1» está en «%2»</translation></message>
    <message id="recherche_alerte_filtres"><source></source><translation>Primero elija un estilo, o escriba un título o un artista.</translation></message>
    <message id="recherche_duree"><source></source><translation>Duración en minutos</translation></message>
    <message id="recherche_duree_max"><source></source><translation>A</translation></message>
    <message id="recherche_duree_min"><source></source><translation>De</translation></message>
    <message id="recherche_filling"><source></source><translation>Añadiendo a «%1»</translation></message>
    <message id="recherche_hint"><source></source><translation>Elija un estilo arriba, o escriba un título o un artista. Después, los filtros afinan los resultados.</translation></message>
    <message id="recherche_make_ambiance"><source></source><translation>Crear un ambiente a partir de esta canción</translation></message>
    <message id="recherche_nothing"><source></source><translation>Ninguna canción coincide. Pruebe con otras palabras o con menos filtros.</translation></message>
    <message id="recherche_prompt"><source></source><translation>Título o artista</translation></message>
    <message id="recherche_title"><source></source><translation>Buscar música</translation></message>
    <message id="ruzizi_add_to"><source></source><translation>Añadir a una RuZizi</translation></message>
    <message id="ruzizi_add_tracks"><source></source><translation>Añadir canciones</translation></message>
    <message id="ruzizi_choose"><source></source><translation>Elija una RuZizi para esta canción.</translation></message>
    <message id="ruzizi_create_date"><source></source><translation>Creada el </translation></message>
    <message id="ruzizi_delete_mp3_confirm"><source></source><translation>¿Quitar esta canción de la RuZizi?</translation></message>
    <message id="ruzizi_duree_totale"><source></source><translation>Duración total: </translation></message>
    <message id="ruzizi_empty"><source></source><translation>Esta RuZizi aún está vacía. Toque «Añadir canciones» para buscar en el catálogo.</translation></message>
    <message id="ruzizi_err_no_name"><source></source><translation>Ponga un nombre a la RuZizi.</translation></message>
    <message id="ruzizi_err_nom_existe"><source></source><translation>Ya existe otra RuZizi con este nombre.</translation></message>
    <message id="ruzizi_mode_change"><source></source><translation>Cambiar</translation></message>
    <message id="ruzizi_mode_position"><source></source><translation>En orden</translation></message>
    <message id="ruzizi_mode_shuffle"><source></source><translation>Aleatorio</translation></message>
    <message id="ruzizi_move_down"><source></source><translation>Bajar</translation></message>
    <message id="ruzizi_move_up"><source></source><translation>Subir</translation></message>
    <message id="ruzizi_none_yet"><source></source><translation>Aún no tiene ninguna RuZizi. Cree una desde la pantalla de inicio.</translation></message>
    <message id="ruzizi_order_hint"><source></source><translation>Arrastre una canción por su tirador, o selecciónela y use las flechas.</translation></message>
    <message id="ruzizi_remove_track"><source></source><translation>Quitar de esta RuZizi</translation></message>
    <message id="ruzizi_titres"><source></source><translation>canciones</translation></message>
</context>
</TS>
