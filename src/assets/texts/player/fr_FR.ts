<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="home_fallback_text"><source></source><translation>Le service est injoignable : le lecteur diffuse la musique enregistrée sur cet appareil. Votre musique habituelle reviendra d’elle-même. Si cela dure, vérifiez la connexion internet ou contactez l’assistance.</translation></message>
    <message id="home_fallback_title"><source></source><translation>La musique de secours a pris le relais</translation></message>
    <message id="home_hide_sensitive"><source></source><translation>Filtrer les contenus sensibles</translation></message>
    <message id="home_no_sections"><source></source><translation>La musique de ce point de vente est choisie par son responsable.</translation></message>
    <message id="home_search_prompt"><source></source><translation>Chercher une radio, une ambiance…</translation></message>
    <message id="menu_ambiance"><source></source><translation>Mes ambiances</translation></message>
    <message id="menu_announcements"><source></source><translation>Annonces</translation></message>
    <message id="menu_calendar"><source></source><translation>Calendrier</translation></message>
    <message id="menu_communication"><source></source><translation>Communication</translation></message>
    <message id="menu_find_music"><source></source><translation>Trouver un titre</translation></message>
    <message id="menu_fixed_messages"><source></source><translation>Messages fixes</translation></message>
    <message id="menu_ruzizi"><source></source><translation>Mes RuZizis</translation></message>
    <message id="menu_update_available"><source></source><translation>Mise à jour disponible</translation></message>
    <message id="menu_volume_schedule"><source></source><translation>Planning du volume</translation></message>
    <message id="mixer_advertisements"><source></source><translation>Publicités</translation></message>
    <message id="mixer_messages"><source></source><translation>Messages</translation></message>
    <message id="playing_add_to_ruzizi"><source></source><translation>Ajouter ce titre à une RuZizi</translation></message>
    <message id="playing_allow"><source></source><translation>Retirer ce titre de la liste noire</translation></message>
    <message id="playing_ambiance"><source></source><translation>Ambiance</translation></message>
    <message id="playing_blacklist"><source></source><translation>Ne plus diffuser ce titre</translation></message>
    <message id="playing_closed"><source></source><translation>Hors horaires d’ouverture</translation></message>
    <message id="playing_closed_hint"><source></source><translation>La musique reprendra d’elle-même à l’heure d’ouverture.</translation></message>
    <message id="playing_help"><source></source><translation>Aide</translation></message>
    <message id="playing_make_ambiance"><source></source><translation>Créer une ambiance à partir de ce titre</translation></message>
    <message id="playing_minimise"><source></source><translation>Réduire</translation></message>
    <message id="playing_now"><source></source><translation>En cours de lecture</translation></message>
    <message id="playing_paused"><source></source><translation>En pause</translation></message>
    <message id="playing_remote_control"><source></source><translation>Télécommande</translation></message>
    <message id="playing_restore"><source></source><translation>Restaurer</translation></message>
    <message id="playing_settings"><source></source><translation>Réglages</translation></message>
    <message id="transport_mixer"><source></source><translation>Volume des messages et des publicités</translation></message>
    <message id="transport_mute"><source></source><translation>Couper le son</translation></message>
    <message id="transport_next"><source></source><translation>Titre suivant</translation></message>
    <message id="transport_pause"><source></source><translation>Pause</translation></message>
    <message id="transport_play"><source></source><translation>Lecture</translation></message>
    <message id="transport_previous"><source></source><translation>Reprendre le titre au début</translation></message>
    <message id="transport_unmute"><source></source><translation>Rétablir le son</translation></message>
</context>
</TS>
