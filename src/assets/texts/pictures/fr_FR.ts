<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="pictures_change"><source></source><translation>Changer l’image</translation></message>
    <message id="pictures_title"><source></source><translation>Image</translation></message>
</context>
</TS>
