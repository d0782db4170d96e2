<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="msgfix_add_row"><source></source><translation>Ajouter un message</translation></message>
    <message id="msgfix_confirmation_suppression_groupe"><source></source><translation>Supprimer cette semaine et toutes ses diffusions ?</translation></message>
    <message id="msgfix_confirmation_suppression_programmation"><source></source><translation>Supprimer cette diffusion ?</translation></message>
    <message id="msgfix_empty"><source></source><translation>Aucun message n’est prévu ce jour-là. Ajoutez-en un, puis choisissez son heure.</translation></message>
    <message id="msgfix_err_no_message_selected"><source></source><translation>Choisissez un message…</translation></message>
    <message id="msgfix_nouvelle_semaine"><source></source><translation>Nouvelle semaine</translation></message>
    <message id="msgfix_tab_announcements"><source></source><translation>Annonces</translation></message>
    <message id="msgfix_tab_messages"><source></source><translation>Messages fixes</translation></message>
    <message id="msgfix_window_title"><source></source><translation>Communication</translation></message>
    <message id="volumes_add_point"><source></source><translation>Ajouter un niveau</translation></message>
    <message id="volumes_confirmation_suppression_groupe"><source></source><translation>Supprimer cette semaine et tous ses niveaux de volume ?</translation></message>
    <message id="volumes_confirmation_suppression_volume"><source></source><translation>Supprimer ce niveau de volume ?</translation></message>
    <message id="volumes_empty"><source></source><translation>La musique joue à plein volume toute la journée. Ajoutez un niveau pour la baisser à partir d’une heure donnée.</translation></message>
    <message id="volumes_from_time"><source></source><translation>À partir de</translation></message>
    <message id="volumes_hint"><source></source><translation>Chaque niveau vaut jusqu’au suivant. Avant le premier, le volume est au maximum.</translation></message>
    <message id="volumes_percent"><source></source><translation>%1 %</translation></message>
    <message id="volumes_title"><source></source><translation>Programmation du volume</translation></message>
</context>
</TS>
