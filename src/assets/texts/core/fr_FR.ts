<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="ambiance_info1"><source></source><translation> ne contient pas assez de titres pour remplir l’heure. Il manque de la musique pour :</translation></message>
    <message id="ambiance_info2"><source></source><translation>– élargissez les filtres ou ajoutez un style à cette ambiance.</translation></message>
    <message id="const_day.all"><source></source><translation>Tous les jours</translation></message>
    <message id="const_day.friday"><source></source><translation>Vendredi</translation></message>
    <message id="const_day.monday"><source></source><translation>Lundi</translation></message>
    <message id="const_day.saturday"><source></source><translation>Samedi</translation></message>
    <message id="const_day.sunday"><source></source><translation>Dimanche</translation></message>
    <message id="const_day.thursday"><source></source><translation>Jeudi</translation></message>
    <message id="const_day.tuesday"><source></source><translation>Mardi</translation></message>
    <message id="const_day.wednesday"><source></source><translation>Mercredi</translation></message>
    <message id="login_err_forget_pass"><source></source><translation>Identifiant ou mot de passe incorrect. Vérifiez-les, ou demandez à recevoir de nouveau vos identifiants.</translation></message>
</context>
</TS>
