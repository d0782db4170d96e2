<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="all_label_par_defaut"><source></source><translation>Par défaut</translation></message>
    <message id="annonces.ma_campagne"><source></source><translation>Ma campagne</translation></message>
    <message id="lang_anglais"><source></source><translation>Anglais</translation></message>
    <message id="lang_autre"><source></source><translation>Autre</translation></message>
    <message id="lang_espagnol"><source></source><translation>Espagnol</translation></message>
    <message id="lang_francais"><source></source><translation>Français</translation></message>
    <message id="lang_italien"><source></source><translation>Italien</translation></message>
</context>
</TS>
