<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="param__warning_secours_no_choice"><source></source><translation>Cochez au moins un dossier de musique de secours.</translation></message>
    <message id="params_account"><source></source><translation>Compte</translation></message>
    <message id="params_account_copy"><source></source><translation>Copier vers d’autres comptes</translation></message>
    <message id="params_account_hint"><source></source><translation>Les identifiants avec lesquels ce lecteur démarre.</translation></message>
    <message id="params_accounts"><source></source><translation>Vos magasins</translation></message>
    <message id="params_activity"><source></source><translation>Activité</translation></message>
    <message id="params_choose"><source></source><translation>Choisir…</translation></message>
    <message id="params_closing"><source></source><translation>Fermeture</translation></message>
    <message id="params_confirm"><source></source><translation>Valider</translation></message>
    <message id="params_confirm_restart"><source></source><translation>Le lecteur doit redémarrer pour appliquer ces changements. Le redémarrer maintenant ?</translation></message>
    <message id="params_restart_failed"><source></source><translation>Le lecteur n’a pas pu être relancé. Il continue comme avant ; les changements s’appliqueront à son prochain démarrage.</translation></message>
    <message id="params_device"><source></source><translation>Ce lecteur</translation></message>
    <message id="params_device_hint"><source></source><translation>Sa langue, son démarrage et son pilotage à distance.</translation></message>
    <message id="params_enter_admin"><source></source><translation>Tapez votre code pour modifier les droits.</translation></message>
    <message id="params_enter_default"><source></source><translation>Aucun code n’est défini. Celui que vous tapez maintenant sera enregistré.</translation></message>
    <message id="params_err_activite"><source></source><translation>Choisissez votre activité.</translation></message>
    <message id="params_err_horaire_fermeture"><source></source><translation>Choisissez l’heure et les minutes de fermeture.</translation></message>
    <message id="params_err_horaire_fermeture2"><source></source><translation>L’heure de fermeture n’est pas valide. Choisissez-la dans les listes ou tapez deux chiffres dans chacune, par exemple 19:00.</translation></message>
    <message id="params_err_horaire_ouverture"><source></source><translation>Choisissez l’heure et les minutes d’ouverture.</translation></message>
    <message id="params_err_horaire_ouverture2"><source></source><translation>L’heure d’ouverture n’est pas valide. Choisissez-la dans les listes ou tapez deux chiffres dans chacune, par exemple 08:30.</translation></message>
    <message id="params_eyedropper"><source></source><translation>Prélever une couleur à l’écran</translation></message>
    <message id="params_fond_veille_info1"><source></source><translation>Dossier d’images JPEG pour l’écran de veille</translation></message>
    <message id="params_hours"><source></source><translation>Horaires d’ouverture</translation></message>
    <message id="params_hours_hint"><source></source><translation>La musique s’arrête en dehors de ces horaires. Avec 00:00 pour les deux, elle joue jour et nuit.</translation></message>
    <message id="params_language"><source></source><translation>Langue</translation></message>
    <message id="params_logo_format"><source></source><translation>Image %1, 1 Mo au maximum</translation></message>
    <message id="params_logo_interface"><source></source><translation>Logo du menu</translation></message>
    <message id="params_logo_veille"><source></source><translation>Logo de veille</translation></message>
    <message id="params_logos"><source></source><translation>Logos</translation></message>
    <message id="params_logos_hint"><source></source><translation>Touchez un logo pour le remplacer. Le changement est immédiat.</translation></message>
    <message id="params_manager"><source></source><translation>Responsable</translation></message>
    <message id="params_opening"><source></source><translation>Ouverture</translation></message>
    <message id="params_password_clear"><source></source><translation>Le code a été effacé. Le prochain code que vous validerez le remplacera.</translation></message>
    <message id="params_pin"><source></source><translation>Code du responsable</translation></message>
    <message id="params_remote_control"><source></source><translation>Autoriser la télécommande</translation></message>
    <message id="params_right_all"><source></source><translation>Toutes les fonctions</translation></message>
    <message id="params_right_announcements"><source></source><translation>Annonces</translation></message>
    <message id="params_right_favourites"><source></source><translation>Favoris</translation></message>
    <message id="params_right_genres"><source></source><translation>Genres</translation></message>
    <message id="params_right_grids"><source></source><translation>Programmes</translation></message>
    <message id="params_right_messages"><source></source><translation>Messages fixes</translation></message>
    <message id="params_right_player"><source></source><translation>Lecteur</translation></message>
    <message id="params_right_search"><source></source><translation>Recherche de titres</translation></message>
    <message id="params_right_settings"><source></source><translation>Réglages</translation></message>
    <message id="params_right_settings_hint"><source></source><translation>Sans ce droit, plus personne ne peut ouvrir les réglages sur ce lecteur, pas même vous. Seule l’assistance peut le rétablir.</translation></message>
    <message id="params_right_suggestions"><source></source><translation>Suggestions</translation></message>
    <message id="params_right_volumes"><source></source><translation>Programmation du volume</translation></message>
    <message id="params_right_web"><source></source><translation>Mode web</translation></message>
    <message id="params_rights"><source></source><translation>Droits d’accès</translation></message>
    <message id="params_rights_hint"><source></source><translation>Le personnel ne voit que ce qui est coché. Le lecteur redémarre pour appliquer un changement.</translation></message>
    <message id="params_secours"><source></source><translation>Musique de secours</translation></message>
    <message id="params_secours_hint"><source></source><translation>Conservée sur ce lecteur, elle prend le relais en cas de coupure d’Internet. Choisissez jusqu’à trois dossiers.</translation></message>
    <message id="params_secours_none"><source></source><translation>Aucun dossier de musique de secours n’est proposé à ce compte.</translation></message>
    <message id="params_start_at_login"><source></source><translation>Démarrer automatiquement avec l’ordinateur</translation></message>
    <message id="params_title"><source></source><translation>Réglages</translation></message>
    <message id="params_tops"><source></source><translation>Top horaire</translation></message>
    <message id="params_tops_hint"><source></source><translation>Touchez les heures auxquelles l’heure est annoncée.</translation></message>
    <message id="params_veille"><source></source><translation>Écran de veille</translation></message>
    <message id="params_veille_band"><source></source><translation>Bandeau</translation></message>
    <message id="params_veille_date"><source></source><translation>Date</translation></message>
    <message id="params_veille_hint"><source></source><translation>Pour ce lecteur uniquement ; les changements sont immédiats. Le curseur à côté de l’aperçu déplace le bandeau.</translation></message>
    <message id="params_veille_no_folder"><source></source><translation>Choisir un dossier…</translation></message>
    <message id="params_veille_opacity"><source></source><translation>Opacité</translation></message>
    <message id="params_veille_pictures"><source></source><translation>Vos images</translation></message>
    <message id="params_veille_shown"><source></source><translation>Afficher</translation></message>
    <message id="params_veille_text"><source></source><translation>Texte</translation></message>
    <message id="params_veille_time"><source></source><translation>Heure</translation></message>
    <message id="params_veille_title"><source></source><translation>Titre</translation></message>
    <message id="params_wrong_password"><source></source><translation>Ce code est incorrect.</translation></message>
    <message id="up_err_max_size"><source></source><translation>Ce fichier est trop lourd : 1 Mo au maximum.</translation></message>
    <message id="warning_secours_no_choice"><source></source><translation>Cochez au moins un dossier.</translation></message>
</context>
</TS>
