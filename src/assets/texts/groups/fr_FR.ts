<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="all_warn_at_least_one_day"><source></source><translation>Choisissez au moins un jour.</translation></message>
    <message id="grid_err_nom_existe"><source></source><translation>Ce nom est déjà utilisé.</translation></message>
    <message id="groups_add"><source></source><translation>Nouvelle semaine</translation></message>
    <message id="groups_copy_day"><source></source><translation>Copier ce jour</translation></message>
    <message id="groups_copy_hint"><source></source><translation>Il remplace ce qui est prévu les jours que vous cochez.</translation></message>
    <message id="groups_copy_title"><source></source><translation>Jour à copier : %1</translation></message>
    <message id="groups_default_hint"><source></source><translation>S’applique les jours qu’aucune période ne couvre</translation></message>
    <message id="groups_end"><source></source><translation>Fin</translation></message>
    <message id="groups_explanation"><source></source><translation>La semaine par défaut se répète toute l’année. Une semaine datée la remplace du premier au dernier jour de sa période : pour les soldes, les fêtes ou un événement.</translation></message>
    <message id="groups_not_loaded"><source></source><translation>En attente de la configuration du magasin…</translation></message>
    <message id="groups_rename"><source></source><translation>Renommer</translation></message>
    <message id="groups_start"><source></source><translation>Début</translation></message>
    <message id="groups_title"><source></source><translation>Semaines</translation></message>
    <message id="groups_whole_week"><source></source><translation>Toute la semaine</translation></message>
    <message id="volumes_err_no_name"><source></source><translation>Donnez un nom à cette semaine.</translation></message>
</context>
</TS>
