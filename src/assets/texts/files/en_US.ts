<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="files_choose_file"><source></source><translation>Choose a file</translation></message>
    <message id="files_choose_folder"><source></source><translation>Choose a folder</translation></message>
    <message id="files_documents"><source></source><translation>Documents</translation></message>
    <message id="files_downloads"><source></source><translation>Downloads</translation></message>
    <message id="files_home"><source></source><translation>Personal folder</translation></message>
    <message id="files_music"><source></source><translation>Music</translation></message>
    <message id="files_none"><source></source><translation>This folder holds no file of that type.</translation></message>
    <message id="files_pictures"><source></source><translation>Pictures</translation></message>
    <message id="files_shown"><source></source><translation>Files shown: %1</translation></message>
    <message id="files_use_file"><source></source><translation>Use this file</translation></message>
    <message id="files_use_folder"><source></source><translation>Use this folder</translation></message>
</context>
</TS>
