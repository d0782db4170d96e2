<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="alert_cancel"><source></source><translation>Annuler</translation></message>
    <message id="alert_no"><source></source><translation>Non</translation></message>
    <message id="alert_ok"><source></source><translation>OK</translation></message>
    <message id="alert_yes"><source></source><translation>Oui</translation></message>
</context>
</TS>
