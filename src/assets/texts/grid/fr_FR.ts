<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="grid_err_no_name"><source></source><translation>Donnez un nom au programme.</translation></message>
</context>
</TS>
