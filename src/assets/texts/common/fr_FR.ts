<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="alert_cancel"><source></source><translation>Annuler</translation></message>
    <message id="alert_no"><source></source><translation>Non</translation></message>
    <message id="alert_ok"><source></source><translation>OK</translation></message>
    <message id="alert_yes"><source></source><translation>Oui</translation></message>
    <message id="all_add"><source></source><translation>Ajouter</translation></message>
    <message id="all_add_ambiances"><source></source><translation>Nouvelle ambiance</translation></message>
    <message id="all_add_programmes"><source></source><translation>Nouveau programme</translation></message>
    <message id="all_add_ruzizi"><source></source><translation>Nouvelle RuZizi</translation></message>
    <message id="all_ambiance_from_title"><source></source><translation>Ambiance créée à partir du titre</translation></message>
    <message id="all_ambiances"><source></source><translation>Ambiances</translation></message>
    <message id="all_back"><source></source><translation>Retour</translation></message>
    <message id="all_close"><source></source><translation>Fermer</translation></message>
    <message id="all_confirm_delete"><source></source><translation>Confirmer la suppression</translation></message>
    <message id="all_confirmation"><source></source><translation>Confirmation</translation></message>
    <message id="all_copie_de"><source></source><translation>Copie de</translation></message>
    <message id="all_copier"><source></source><translation>Copier</translation></message>
    <message id="all_creer"><source></source><translation>Créer</translation></message>
    <message id="all_delete"><source></source><translation>Supprimer</translation></message>
    <message id="all_description"><source></source><translation>Description</translation></message>
    <message id="all_edit"><source></source><translation>Modifier</translation></message>
    <message id="all_err_date_chevauche_radio"><source></source><translation>Ces dates chevauchent celles de</translation></message>
    <message id="all_err_date_debut_fin"><source></source><translation>La date de début ne peut pas être après la date de fin.</translation></message>
    <message id="all_err_date_periode_ou_rien"><source></source><translation>Indiquez une date de début et une date de fin, ou aucune des deux.</translation></message>
    <message id="all_err_no_date_debut"><source></source><translation>Choisissez une date de début.</translation></message>
    <message id="all_err_no_date_fin"><source></source><translation>Choisissez une date de fin.</translation></message>
    <message id="all_err_no_libelle"><source></source><translation>Saisissez un nom.</translation></message>
    <message id="all_err_periode_inadequate"><source></source><translation>Ces dates ne conviennent pas</translation></message>
    <message id="all_heures"><source></source><translation>heures</translation></message>
    <message id="all_home"><source></source><translation>Accueil</translation></message>
    <message id="all_listen"><source></source><translation>Écouter</translation></message>
    <message id="all_login"><source></source><translation>Identifiant</translation></message>
    <message id="all_login_missing"><source></source><translation>Saisissez votre identifiant.</translation></message>
    <message id="all_mes_favoris"><source></source><translation>Mes favoris</translation></message>
    <message id="all_mes_programmes"><source></source><translation>Mes programmes</translation></message>
    <message id="all_name"><source></source><translation>Nom</translation></message>
    <message id="all_nos_genres"><source></source><translation>Nos genres</translation></message>
    <message id="all_nos_suggestions"><source></source><translation>Nos suggestions</translation></message>
    <message id="all_pass_missing"><source></source><translation>Saisissez votre mot de passe.</translation></message>
    <message id="all_password"><source></source><translation>Mot de passe</translation></message>
    <message id="all_ruzizi"><source></source><translation>RuZizi</translation></message>
    <message id="all_save"><source></source><translation>Enregistrer</translation></message>
    <message id="all_search"><source></source><translation>Rechercher</translation></message>
</context>
</TS>
