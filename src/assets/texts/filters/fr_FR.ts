<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="filter_ensemble"><source></source><translation>Type</translation></message>
    <message id="filter_female"><source></source><translation>Féminine</translation></message>
    <message id="filter_hit"><source></source><translation>Tubes</translation></message>
    <message id="filter_instrumental"><source></source><translation>Instrumental</translation></message>
    <message id="filter_languages"><source></source><translation>Langues</translation></message>
    <message id="filter_male"><source></source><translation>Masculine</translation></message>
    <message id="filter_sexe"><source></source><translation>Voix</translation></message>
    <message id="filter_tempo"><source></source><translation>Tempo</translation></message>
    <message id="filter_tempo_down"><source></source><translation>Lent</translation></message>
    <message id="filter_tempo_middle"><source></source><translation>Modéré</translation></message>
    <message id="filter_tempo_up"><source></source><translation>Rapide</translation></message>
    <message id="filter_vocal"><source></source><translation>Chanté</translation></message>
    <message id="filter_years"><source></source><translation>Années</translation></message>
</context>
</TS>
