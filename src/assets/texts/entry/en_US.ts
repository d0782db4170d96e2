<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="login_choose_account"><source></source><translation>Choose a shop</translation></message>
    <message id="login_connect"><source></source><translation>Log in</translation></message>
    <message id="login_credential_send_email"><source></source><translation>Your login and password have been sent to</translation></message>
    <message id="login_email"><source></source><translation>E-mail address</translation></message>
    <message id="login_email_err"><source></source><translation>This is not a valid e-mail address.</translation></message>
    <message id="login_email_not_found"><source></source><translation>No subscription uses this e-mail address.</translation></message>
    <message id="login_help"><source></source><translation>Help</translation></message>
    <message id="login_lost"><source></source><translation>Forgotten your login or password?</translation></message>
    <message id="login_lost_info"><source></source><translation>Enter the e-mail address of your subscription and we will send you your login and password.</translation></message>
    <message id="login_lost_title"><source></source><translation>Recover your login</translation></message>
    <message id="login_send"><source></source><translation>Send</translation></message>
    <message id="login_tagline"><source></source><translation>The right music for your shop, all day long.</translation></message>
    <message id="login_title"><source></source><translation>Welcome</translation></message>
    <message id="welcome_start"><source></source><translation>Get started</translation></message>
</context>
</TS>
