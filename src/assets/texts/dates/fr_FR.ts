<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="date_prompt"><source></source><translation>JJ/MM/AAAA</translation></message>
    <message id="date_today"><source></source><translation>Aujourd’hui</translation></message>
</context>
</TS>
