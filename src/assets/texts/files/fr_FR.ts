<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="files_choose_file"><source></source><translation>Choisir un fichier</translation></message>
    <message id="files_choose_folder"><source></source><translation>Choisir un dossier</translation></message>
    <message id="files_documents"><source></source><translation>Documents</translation></message>
    <message id="files_downloads"><source></source><translation>Téléchargements</translation></message>
    <message id="files_home"><source></source><translation>Dossier personnel</translation></message>
    <message id="files_music"><source></source><translation>Musique</translation></message>
    <message id="files_none"><source></source><translation>Ce dossier ne contient aucun fichier de ce type.</translation></message>
    <message id="files_pictures"><source></source><translation>Images</translation></message>
    <message id="files_shown"><source></source><translation>Fichiers affichés : %1</translation></message>
    <message id="files_use_file"><source></source><translation>Utiliser ce fichier</translation></message>
    <message id="files_use_folder"><source></source><translation>Utiliser ce dossier</translation></message>
</context>
</TS>
