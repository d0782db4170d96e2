<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="all_label_par_defaut"><source></source><translation>Default</translation></message>
    <message id="annonces.ma_campagne"><source></source><translation>My campaign</translation></message>
    <message id="lang_anglais"><source></source><translation>English</translation></message>
    <message id="lang_autre"><source></source><translation>Other</translation></message>
    <message id="lang_espagnol"><source></source><translation>Spanish</translation></message>
    <message id="lang_francais"><source></source><translation>French</translation></message>
    <message id="lang_italien"><source></source><translation>Italian</translation></message>
</context>
</TS>
