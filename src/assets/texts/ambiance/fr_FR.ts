<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="ambiance_add_style"><source></source><translation>Touchez un style pour l’ajouter au mélange</translation></message>
    <message id="ambiance_edit"><source></source><translation>Modifier l’ambiance</translation></message>
    <message id="ambiance_empty"><source></source><translation>Cette ambiance est encore vide. Ajoutez des styles depuis la bande ci-dessus, puis réglez la fréquence de chacun.</translation></message>
    <message id="ambiance_err_no_name"><source></source><translation>Donnez un nom à l’ambiance.</translation></message>
    <message id="ambiance_err_nom_existe"><source></source><translation>Une autre ambiance porte déjà ce nom.</translation></message>
    <message id="ambiance_freq_0"><source></source><translation>Jamais</translation></message>
    <message id="ambiance_freq_100"><source></source><translation>Très souvent</translation></message>
    <message id="ambiance_freq_25"><source></source><translation>Rarement</translation></message>
    <message id="ambiance_freq_50"><source></source><translation>Parfois</translation></message>
    <message id="ambiance_freq_75"><source></source><translation>Souvent</translation></message>
    <message id="ambiance_genres"><source></source><translation>Sous-genres</translation></message>
    <message id="ambiance_genres_done"><source></source><translation>Valider</translation></message>
    <message id="ambiance_genres_failed"><source></source><translation>Les sous-genres n’ont pas pu être chargés. Votre choix reste inchangé.</translation></message>
    <message id="ambiance_genres_hint"><source></source><translation>Sans sélection, tout le style est joué.</translation></message>
    <message id="ambiance_genres_none"><source></source><translation>Ce style n’a pas de sous-genres.</translation></message>
    <message id="ambiance_remove_style"><source></source><translation>Retirer de cette ambiance</translation></message>
    <message id="ambiance_share"><source></source><translation>Fréquence</translation></message>
    <message id="ambiance_warning_del_ambiance_obj"><source></source><translation>Retirer ce style de l’ambiance ?</translation></message>
</context>
</TS>
