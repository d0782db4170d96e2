<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="all_jingle"><source></source><translation>Jingle</translation></message>
    <message id="all_message"><source></source><translation>Message</translation></message>
    <message id="all_nommer_annonce"><source></source><translation>Nommez votre annonce</translation></message>
    <message id="all_nommer_message"><source></source><translation>Mon message</translation></message>
    <message id="all_pub"><source></source><translation>Publicité</translation></message>
    <message id="comm_col_days"><source></source><translation>Jours</translation></message>
    <message id="comm_col_from"><source></source><translation>De</translation></message>
    <message id="comm_col_to"><source></source><translation>Jusqu'à</translation></message>
    <message id="comm_col_weekday"><source></source><translation>Jour de la semaine</translation></message>
    <message id="comm_del_pub_client"><source></source><translation>Supprimer cette annonce et son enregistrement ?</translation></message>
    <message id="comm_enabled"><source></source><translation>Active</translation></message>
    <message id="comm_folder_files"><source></source><translation>Fichiers du dossier</translation></message>
    <message id="comm_per_hour"><source></source><translation>%1 par heure</translation></message>
    <message id="comm_period_add"><source></source><translation>Ajouter une période</translation></message>
    <message id="comm_period_delete"><source></source><translation>Supprimer</translation></message>
    <message id="comm_periods"><source></source><translation>Périodes de diffusion</translation></message>
    <message id="comm_periods_empty"><source></source><translation>Aucune période : le créneau est diffusé tout le temps.</translation></message>
    <message id="comm_periods_hint"><source></source><translation>Une heure à 0 laisse ce côté ouvert. Touchez une période pour la choisir.</translation></message>
    <message id="comm_period_choose"><source></source><translation>Choisir cette période</translation></message>
    <message id="comm_periods_title"><source></source><translation>Périodes de diffusion</translation></message>
    <message id="comm_silent"><source></source><translation>Diffusé 0 fois par heure : faites glisser la barre pour l'entendre.</translation></message>
    <message id="comm_slots_empty"><source></source><translation>Ce compte n'a encore aucun créneau d'annonces.</translation></message>
    <message id="comm_slots_explanation"><source></source><translation>Chaque créneau est diffusé le nombre de fois choisi par heure, pendant ses périodes. Un dossier diffuse ses fichiers tour à tour ; décochez un fichier pour l'écarter.</translation></message>
    <message id="comm_slots_title"><source></source><translation>Annonces et publicités</translation></message>
    <message id="comm_upload_annonce"><source></source><translation>Envoyer une annonce</translation></message>
    <message id="msgclient_empty"><source></source><translation>Vous n'avez encore enregistré aucun message.</translation></message>
    <message id="msgclient_title"><source></source><translation>Mes messages enregistrés</translation></message>
    <message id="msgfix_confirmation_suppression_message"><source></source><translation>Supprimer ce message, son enregistrement et toutes ses diffusions ?</translation></message>
    <message id="msgfix_manage"><source></source><translation>Mes messages</translation></message>
    <message id="msgfix_upload"><source></source><translation>Importer un message</translation></message>
    <message id="up_browse"><source></source><translation>Choisir un fichier MP3</translation></message>
    <message id="up_clic_valider"><source></source><translation>Touchez Envoyer pour le transférer</translation></message>
    <message id="up_err_no_file"><source></source><translation>Choisissez d'abord un fichier MP3.</translation></message>
    <message id="up_err_no_name"><source></source><translation>Donnez un nom à l'enregistrement.</translation></message>
    <message id="up_err_size"><source></source><translation>Ce fichier est trop lourd : 2 Mo au plus.</translation></message>
    <message id="up_existe_deja"><source></source><translation>Ce fichier a déjà été envoyé.</translation></message>
    <message id="up_no_file"><source></source><translation>Aucun fichier choisi</translation></message>
    <message id="up_send"><source></source><translation>Envoyer</translation></message>
    <message id="up_title_annonce"><source></source><translation>Envoyer une annonce</translation></message>
    <message id="up_title_message"><source></source><translation>Envoyer un message</translation></message>
    <message id="up_upload_complete"><source></source><translation>Votre enregistrement a été ajouté.</translation></message>
</context>
</TS>
