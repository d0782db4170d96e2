<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="account_groups_edit"><source></source><translation>Modifier les groupes</translation></message>
    <message id="account_groups_hint"><source></source><translation>Touchez un nom, puis touchez-le de nouveau pour le renommer.</translation></message>
    <message id="account_groups_title"><source></source><translation>Groupes de comptes</translation></message>
    <message id="all_operation_terminee"><source></source><translation>C’est fait.</translation></message>
    <message id="copy_accounts"><source></source><translation>Comptes</translation></message>
    <message id="copy_accounts_hint"><source></source><translation>Cochez les comptes vers lesquels copier. Choisir un groupe coche tous ses comptes.</translation></message>
    <message id="copy_add"><source></source><translation>Ajouter un compte</translation></message>
    <message id="copy_filter"><source></source><translation>Cocher un groupe…</translation></message>
    <message id="copy_form_add"><source></source><translation>Nouveau compte</translation></message>
    <message id="copy_form_change"><source></source><translation>Modifier le compte</translation></message>
    <message id="copy_form_hint"><source></source><translation>Le compte est enregistré une fois son identifiant et son mot de passe vérifiés.</translation></message>
    <message id="copy_group"><source></source><translation>Groupe</translation></message>
    <message id="copy_groups"><source></source><translation>Groupes</translation></message>
    <message id="copy_no_account"><source></source><translation>Aucun compte pour l’instant. Ajoutez les boutiques vers lesquelles copier les réglages de celle-ci.</translation></message>
    <message id="copy_parts"><source></source><translation>Que copier ?</translation></message>
    <message id="copy_parts_hint"><source></source><translation>De ce compte vers chaque compte coché, en remplaçant ce qu’il avait.</translation></message>
    <message id="err_no_source_selected"><source></source><translation>Cochez ce qu’il faut copier.</translation></message>
    <message id="params_access_failed"><source></source><translation>Cet identifiant ou ce mot de passe est incorrect, ou le compte n’est plus actif.</translation></message>
    <message id="params_err_no_compte_selected"><source></source><translation>Cochez au moins un compte.</translation></message>
    <message id="params_err_nom_compte"><source></source><translation>Donnez un nom au compte.</translation></message>
    <message id="params_err_selection_compte"><source></source><translation>Cochez un seul compte pour le modifier.</translation></message>
    <message id="params_err_supprime_groupe"><source></source><translation>Touchez d’abord le groupe à supprimer.</translation></message>
    <message id="params_no_groupe"><source></source><translation>Aucun groupe</translation></message>
    <message id="params_nom_groupe"><source></source><translation>Nouveau groupe</translation></message>
    <message id="params_warning_supprime_compte"><source></source><translation>Retirer les comptes cochés de cette liste ? Ils restent intacts sur le service.</translation></message>
</context>
</TS>
