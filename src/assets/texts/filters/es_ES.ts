<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name></name>
    <message id="filter_ensemble"><source></source><translation>Tipo</translation></message>
    <message id="filter_female"><source></source><translation>Femenina</translation></message>
    <message id="filter_hit"><source></source><translation>Solo éxitos</translation></message>
    <message id="filter_instrumental"><source></source><translation>Instrumental</translation></message>
    <message id="filter_languages"><source></source><translation>Idiomas</translation></message>
    <message id="filter_male"><source></source><translation>Masculina</translation></message>
    <message id="filter_sexe"><source></source><translation>Voz</translation></message>
    <message id="filter_tempo"><source></source><translation>Tempo</translation></message>
    <message id="filter_tempo_down"><source></source><translation>Lento</translation></message>
    <message id="filter_tempo_middle"><source></source><translation>Moderado</translation></message>
    <message id="filter_tempo_up"><source></source><translation>Rápido</translation></message>
    <message id="filter_vocal"><source></source><translation>Cantado</translation></message>
    <message id="filter_years"><source></source><translation>Años</translation></message>
</context>
</TS>
