<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="login_choose_account"><source></source><translation>Choisissez un magasin</translation></message>
    <message id="login_connect"><source></source><translation>Se connecter</translation></message>
    <message id="login_credential_send_email"><source></source><translation>Vos identifiants ont été envoyés à</translation></message>
    <message id="login_email"><source></source><translation>Adresse e-mail</translation></message>
    <message id="login_email_err"><source></source><translation>Cette adresse e-mail n’est pas valide.</translation></message>
    <message id="login_email_not_found"><source></source><translation>Aucun abonnement n’utilise cette adresse e-mail.</translation></message>
    <message id="login_help"><source></source><translation>Aide</translation></message>
    <message id="login_lost"><source></source><translation>Identifiant ou mot de passe oublié ?</translation></message>
    <message id="login_lost_info"><source></source><translation>Saisissez l’adresse e-mail de votre abonnement : nous vous y enverrons votre identifiant et votre mot de passe.</translation></message>
    <message id="login_lost_title"><source></source><translation>Retrouver vos identifiants</translation></message>
    <message id="login_send"><source></source><translation>Envoyer</translation></message>
    <message id="login_tagline"><source></source><translation>La bonne musique pour votre magasin, toute la journée.</translation></message>
    <message id="login_title"><source></source><translation>Bienvenue</translation></message>
    <message id="welcome_start"><source></source><translation>Commencer</translation></message>
</context>
</TS>
