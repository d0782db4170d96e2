<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="blacklist_empty"><source></source><translation>Aucun titre n’est sur la liste noire.</translation></message>
    <message id="blacklist_hint"><source></source><translation>Ces titres sont écartés de votre musique.</translation></message>
    <message id="blacklist_remove"><source></source><translation>Retirer de la liste noire</translation></message>
    <message id="blacklist_title"><source></source><translation>Liste noire</translation></message>
    <message id="recherche_added_to"><source></source><translation>« %1 » est dans « %2 »</translation></message>
    <message id="recherche_alerte_filtres"><source></source><translation>Choisissez d’abord un style, ou saisissez un titre ou un artiste.</translation></message>
    <message id="recherche_duree"><source></source><translation>Durée en minutes</translation></message>
    <message id="recherche_duree_max"><source></source><translation>À</translation></message>
    <message id="recherche_duree_min"><source></source><translation>De</translation></message>
    <message id="recherche_filling"><source></source><translation>Ajout à « %1 »</translation></message>
    <message id="recherche_hint"><source></source><translation>Choisissez un style ci-dessus, ou saisissez un titre ou un artiste. Les filtres affinent ensuite les résultats.</translation></message>
    <message id="recherche_make_ambiance"><source></source><translation>Créer une ambiance à partir de ce titre</translation></message>
    <message id="recherche_nothing"><source></source><translation>Aucun titre ne correspond. Essayez d’autres mots ou moins de filtres.</translation></message>
    <message id="recherche_prompt"><source></source><translation>Titre ou artiste</translation></message>
    <message id="recherche_title"><source></source><translation>Trouver un titre</translation></message>
    <message id="ruzizi_add_to"><source></source><translation>Ajouter à une RuZizi</translation></message>
    <message id="ruzizi_add_tracks"><source></source><translation>Ajouter des titres</translation></message>
    <message id="ruzizi_choose"><source></source><translation>Choisissez une RuZizi pour ce titre.</translation></message>
    <message id="ruzizi_create_date"><source></source><translation>Créée le </translation></message>
    <message id="ruzizi_delete_mp3_confirm"><source></source><translation>Retirer ce titre de la RuZizi ?</translation></message>
    <message id="ruzizi_duree_totale"><source></source><translation>Durée totale : </translation></message>
    <message id="ruzizi_empty"><source></source><translation>Cette RuZizi est encore vide. Touchez « Ajouter des titres » pour chercher dans le catalogue.</translation></message>
    <message id="ruzizi_err_no_name"><source></source><translation>Donnez un nom à la RuZizi.</translation></message>
    <message id="ruzizi_err_nom_existe"><source></source><translation>Une autre RuZizi porte déjà ce nom.</translation></message>
    <message id="ruzizi_mode_change"><source></source><translation>Changer</translation></message>
    <message id="ruzizi_mode_position"><source></source><translation>Dans l’ordre</translation></message>
    <message id="ruzizi_mode_shuffle"><source></source><translation>Aléatoire</translation></message>
    <message id="ruzizi_move_down"><source></source><translation>Descendre</translation></message>
    <message id="ruzizi_move_up"><source></source><translation>Monter</translation></message>
    <message id="ruzizi_none_yet"><source></source><translation>Vous n’avez pas encore de RuZizi. Créez-en une depuis l’accueil.</translation></message>
    <message id="ruzizi_order_hint"><source></source><translation>Faites glisser un titre par sa poignée, ou sélectionnez-le et utilisez les flèches.</translation></message>
    <message id="ruzizi_remove_track"><source></source><translation>Retirer de cette RuZizi</translation></message>
    <message id="ruzizi_titres"><source></source><translation>titres</translation></message>
</context>
</TS>
