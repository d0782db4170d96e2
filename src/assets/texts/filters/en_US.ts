<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="filter_ensemble"><source></source><translation>Type</translation></message>
    <message id="filter_female"><source></source><translation>Female</translation></message>
    <message id="filter_hit"><source></source><translation>Hits only</translation></message>
    <message id="filter_instrumental"><source></source><translation>Instrumental</translation></message>
    <message id="filter_languages"><source></source><translation>Languages</translation></message>
    <message id="filter_male"><source></source><translation>Male</translation></message>
    <message id="filter_sexe"><source></source><translation>Voice</translation></message>
    <message id="filter_tempo"><source></source><translation>Tempo</translation></message>
    <message id="filter_tempo_down"><source></source><translation>Slow</translation></message>
    <message id="filter_tempo_middle"><source></source><translation>Medium</translation></message>
    <message id="filter_tempo_up"><source></source><translation>Fast</translation></message>
    <message id="filter_vocal"><source></source><translation>Vocal</translation></message>
    <message id="filter_years"><source></source><translation>Years</translation></message>
</context>
</TS>
