<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name></name>
    <message id="all_label_par_defaut"><source></source><translation>Predeterminado</translation></message>
    <message id="annonces.ma_campagne"><source></source><translation>Mi campaña</translation></message>
    <message id="lang_anglais"><source></source><translation>Inglés</translation></message>
    <message id="lang_autre"><source></source><translation>Otro</translation></message>
    <message id="lang_espagnol"><source></source><translation>Español</translation></message>
    <message id="lang_francais"><source></source><translation>Francés</translation></message>
    <message id="lang_italien"><source></source><translation>Italiano</translation></message>
</context>
</TS>
