<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="ambiance_info1"><source></source><translation> does not have enough tracks to fill the hour. Not enough music was found for:</translation></message>
    <message id="ambiance_info2"><source></source><translation>– widen the filters or add a style to this ambiance.</translation></message>
    <message id="const_day.all"><source></source><translation>Every day</translation></message>
    <message id="const_day.friday"><source></source><translation>Friday</translation></message>
    <message id="const_day.monday"><source></source><translation>Monday</translation></message>
    <message id="const_day.saturday"><source></source><translation>Saturday</translation></message>
    <message id="const_day.sunday"><source></source><translation>Sunday</translation></message>
    <message id="const_day.thursday"><source></source><translation>Thursday</translation></message>
    <message id="const_day.tuesday"><source></source><translation>Tuesday</translation></message>
    <message id="const_day.wednesday"><source></source><translation>Wednesday</translation></message>
    <message id="login_err_forget_pass"><source></source><translation>This login or password is not correct. Check them, or ask for your credentials to be sent to you again.</translation></message>
</context>
</TS>
