<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="qrcode_browser"><source></source><translation>Ouvrir dans le navigateur</translation></message>
    <message id="qrcode_info"><source></source><translation>Scannez ce code avec votre téléphone pour piloter la musique depuis toute la boutique.</translation></message>
    <message id="qrcode_info3"><source></source><translation>La télécommande est désactivée sur ce lecteur. Activez-la dans les réglages, puis scannez ce code.</translation></message>
    <message id="qrcode_title"><source></source><translation>Télécommande</translation></message>
</context>
</TS>
