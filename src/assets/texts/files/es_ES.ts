<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name></name>
    <message id="files_choose_file"><source></source><translation>Elegir un archivo</translation></message>
    <message id="files_choose_folder"><source></source><translation>Elegir una carpeta</translation></message>
    <message id="files_documents"><source></source><translation>Documentos</translation></message>
    <message id="files_downloads"><source></source><translation>Descargas</translation></message>
    <message id="files_home"><source></source><translation>Carpeta personal</translation></message>
    <message id="files_music"><source></source><translation>Música</translation></message>
    <message id="files_none"><source></source><translation>Esta carpeta no contiene ningún archivo de este tipo.</translation></message>
    <message id="files_pictures"><source></source><translation>Imágenes</translation></message>
    <message id="files_shown"><source></source><translation>Archivos mostrados: %1</translation></message>
    <message id="files_use_file"><source></source><translation>Usar este archivo</translation></message>
    <message id="files_use_folder"><source></source><translation>Usar esta carpeta</translation></message>
</context>
</TS>
