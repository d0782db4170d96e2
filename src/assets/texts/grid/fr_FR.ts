<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="all_warning_del_element"><source></source><translation>Supprimer cet élément ?</translation></message>
    <message id="grid_about_radio"><source></source><translation>À propos de cette radio</translation></message>
    <message id="grid_empty_hint"><source></source><translation>Ce programme est vide. Touchez une image à droite pour ajouter sa musique, puis choisissez ses heures de diffusion.</translation></message>
    <message id="grid_err_add_sugg_or_amb"><source></source><translation>Ajoutez au moins une radio ou une ambiance au programme.</translation></message>
    <message id="grid_err_no_name"><source></source><translation>Donnez un nom au programme.</translation></message>
    <message id="grid_favourites"><source></source><translation>Favoris</translation></message>
    <message id="grid_hide_empty"><source></source><translation>Masquer les vides</translation></message>
    <message id="grid_hours_hint"><source></source><translation>Touchez les heures de diffusion de chaque élément. Une heure laissée libre reste sans musique.</translation></message>
    <message id="grid_no_match"><source></source><translation>Aucun résultat.</translation></message>
    <message id="grid_nothing_to_add"><source></source><translation>Plus rien à ajouter ici.</translation></message>
    <message id="grid_period_explanation"><source></source><translation>Les dates sont facultatives. Ces jours-là, ce programme remplace celui que vous diffusez.</translation></message>
    <message id="grid_sort_by_hour"><source></source><translation>Trier par première heure</translation></message>
    <message id="grid_sort_by_name"><source></source><translation>Trier par nom</translation></message>
    <message id="grid_touch_to_add"><source></source><translation>Touchez pour ajouter</translation></message>
</context>
</TS>
