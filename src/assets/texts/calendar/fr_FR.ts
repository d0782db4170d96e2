<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="cal_first_column"><source></source><translation>Ce qui est prévu</translation></message>
    <message id="cal_next_week"><source></source><translation>Semaine suivante</translation></message>
    <message id="cal_previous_week"><source></source><translation>Semaine précédente</translation></message>
    <message id="cal_title"><source></source><translation>Calendrier</translation></message>
    <message id="cal_titre_annonces"><source></source><translation>Annonces</translation></message>
    <message id="cal_titre_grid"><source></source><translation>Programmes</translation></message>
    <message id="cal_titre_messages"><source></source><translation>Messages fixes</translation></message>
    <message id="comm_groupe"><source></source><translation>Groupe</translation></message>
</context>
</TS>
