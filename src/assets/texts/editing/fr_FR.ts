<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="ruzizi_info_doublon"><source></source><translation>Ce titre est déjà dans la playlist. Voulez-vous l’ajouter à nouveau ?</translation></message>
</context>
</TS>
