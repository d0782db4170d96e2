<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="all_reduire"><source></source><translation>Voir moins</translation></message>
    <message id="all_voir_tout"><source></source><translation>Tout voir</translation></message>
    <message id="ambiance_warning_del_ambiance"><source></source><translation>Supprimer cette ambiance ?</translation></message>
    <message id="ambiance_warning_del_ambiance_grid"><source></source><translation>Cette ambiance est diffusée dans le programme :</translation></message>
    <message id="ambiance_warning_del_ambiance_grid2"><source></source><translation>La supprimer quand même ?</translation></message>
    <message id="browser_about_radio"><source></source><translation>À propos de cette radio</translation></message>
    <message id="browser_mark_favourite"><source></source><translation>Ajouter à mes favoris</translation></message>
    <message id="browser_no_ambiances"><source></source><translation>Créez une ambiance pour mêler les styles qui vont à votre boutique.</translation></message>
    <message id="browser_no_favourites"><source></source><translation>Touchez l’étoile d’une image pour la retrouver ici.</translation></message>
    <message id="browser_no_grids"><source></source><translation>Créez un programme pour planifier la musique de votre semaine.</translation></message>
    <message id="browser_no_match"><source></source><translation>Rien ici ne correspond à votre recherche.</translation></message>
    <message id="browser_no_radios"><source></source><translation>Aucune radio n’est proposée pour le moment.</translation></message>
    <message id="browser_no_ruzizis"><source></source><translation>Créez une RuZizi pour réunir les titres que vous aimez.</translation></message>
    <message id="browser_unmark_favourite"><source></source><translation>Retirer de mes favoris</translation></message>
    <message id="grid_warning_del_grid"><source></source><translation>Supprimer ce programme ?</translation></message>
    <message id="info_ambiance"><source></source><translation>Une ambiance est votre propre mélange de styles : vous dosez, nous choisissons les titres.</translation></message>
    <message id="info_favoris"><source></source><translation>Les musiques que vous avez marquées d’une étoile. Touchez une image pour l’écouter.</translation></message>
    <message id="info_genre"><source></source><translation>Une radio par genre musical. Touchez une image pour l’écouter.</translation></message>
    <message id="info_grille"><source></source><translation>Un programme change la musique tout seul, heure par heure, toute la semaine.</translation></message>
    <message id="info_restriction1"><source></source><translation>Cette radio n’est diffusée que de</translation></message>
    <message id="info_restriction2"><source></source><translation>à</translation></message>
    <message id="info_ruzizi"><source></source><translation>Une RuZizi est votre propre playlist : vous en choisissez chaque titre.</translation></message>
    <message id="info_suggestion"><source></source><translation>Des radios choisies pour votre activité et pour ce moment de la journée. Touchez une image pour l’écouter.</translation></message>
    <message id="multi.label_par_defaut"><source></source><translation>Programme par défaut</translation></message>
    <message id="rad_info_artistes"><source></source><translation>Artistes</translation></message>
    <message id="rad_info_langues"><source></source><translation>Langues</translation></message>
    <message id="rad_info_recommande"><source></source><translation>Recommandée pour</translation></message>
    <message id="rad_info_tempo"><source></source><translation>Tempo</translation></message>
    <message id="rad_info_tendances"><source></source><translation>Tendances</translation></message>
    <message id="rad_info_titres"><source></source><translation>titres</translation></message>
    <message id="ruzizi_warning_del_ruzizi"><source></source><translation>Supprimer cette RuZizi ?</translation></message>
    <message id="ruzizi_warning_del_ruzizi_grid"><source></source><translation>Cette RuZizi est diffusée dans le programme :</translation></message>
    <message id="ruzizi_warning_del_ruzizi_grid2"><source></source><translation>La supprimer quand même ?</translation></message>
</context>
</TS>
