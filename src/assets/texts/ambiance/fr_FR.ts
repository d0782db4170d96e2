<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="ambiance_edit"><source></source><translation>Modifier l’ambiance</translation></message>
    <message id="ambiance_err_no_name"><source></source><translation>Donnez un nom à l’ambiance.</translation></message>
    <message id="ambiance_err_nom_existe"><source></source><translation>Une autre ambiance porte déjà ce nom.</translation></message>
</context>
</TS>
