<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="alert_cancel"><source></source><translation>Cancel</translation></message>
    <message id="alert_no"><source></source><translation>No</translation></message>
    <message id="alert_ok"><source></source><translation>OK</translation></message>
    <message id="alert_yes"><source></source><translation>Yes</translation></message>
    <message id="all_add"><source></source><translation>Add</translation></message>
    <message id="all_add_ambiances"><source></source><translation>New ambiance</translation></message>
    <message id="all_add_programmes"><source></source><translation>New programme</translation></message>
    <message id="all_add_ruzizi"><source></source><translation>New RuZizi</translation></message>
    <message id="all_ambiance_from_title"><source></source><translation>Ambiance made from the track</translation></message>
    <message id="all_ambiances"><source></source><translation>Ambiances</translation></message>
    <message id="all_back"><source></source><translation>Back</translation></message>
    <message id="all_close"><source></source><translation>Close</translation></message>
    <message id="all_confirm_delete"><source></source><translation>Confirm deletion</translation></message>
    <message id="all_confirmation"><source></source><translation>Confirmation</translation></message>
    <message id="all_copie_de"><source></source><translation>Copy of</translation></message>
    <message id="all_copier"><source></source><translation>Copy</translation></message>
    <message id="all_creer"><source></source><translation>Create</translation></message>
    <message id="all_delete"><source></source><translation>Delete</translation></message>
    <message id="all_description"><source></source><translation>Description</translation></message>
    <message id="all_edit"><source></source><translation>Edit</translation></message>
    <message id="all_err_date_chevauche_radio"><source></source><translation>These dates overlap those of</translation></message>
    <message id="all_err_date_debut_fin"><source></source><translation>The start date cannot be after the end date.</translation></message>
    <message id="all_err_date_periode_ou_rien"><source></source><translation>Enter both a start date and an end date, or neither.</translation></message>
    <message id="all_err_no_date_debut"><source></source><translation>Choose a start date.</translation></message>
    <message id="all_err_no_date_fin"><source></source><translation>Choose an end date.</translation></message>
    <message id="all_err_no_libelle"><source></source><translation>Enter a name.</translation></message>
    <message id="all_err_periode_inadequate"><source></source><translation>These dates cannot be used</translation></message>
    <message id="all_heures"><source></source><translation>hours</translation></message>
    <message id="all_home"><source></source><translation>Home</translation></message>
    <message id="all_listen"><source></source><translation>Play now</translation></message>
    <message id="all_login"><source></source><translation>Login</translation></message>
    <message id="all_login_missing"><source></source><translation>Enter your login.</translation></message>
    <message id="all_mes_favoris"><source></source><translation>My favourites</translation></message>
    <message id="all_mes_programmes"><source></source><translation>My programmes</translation></message>
    <message id="all_name"><source></source><translation>Name</translation></message>
    <message id="all_nos_genres"><source></source><translation>Our genres</translation></message>
    <message id="all_nos_suggestions"><source></source><translation>Our suggestions</translation></message>
    <message id="all_pass_missing"><source></source><translation>Enter your password.</translation></message>
    <message id="all_password"><source></source><translation>Password</translation></message>
    <message id="all_ruzizi"><source></source><translation>RuZizi</translation></message>
    <message id="all_save"><source></source><translation>Save</translation></message>
    <message id="all_search"><source></source><translation>Search</translation></message>
</context>
</TS>
