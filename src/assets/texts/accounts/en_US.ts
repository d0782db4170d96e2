<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="account_groups_edit"><source></source><translation>Edit the groups</translation></message>
    <message id="account_groups_hint"><source></source><translation>Touch a name, then touch it again to rename it.</translation></message>
    <message id="account_groups_title"><source></source><translation>Groups of accounts</translation></message>
    <message id="all_operation_terminee"><source></source><translation>Done.</translation></message>
    <message id="copy_accounts"><source></source><translation>Accounts</translation></message>
    <message id="copy_accounts_hint"><source></source><translation>Tick the accounts to copy to. Choosing a group ticks all of its accounts.</translation></message>
    <message id="copy_add"><source></source><translation>Add an account</translation></message>
    <message id="copy_filter"><source></source><translation>Tick a group…</translation></message>
    <message id="copy_form_add"><source></source><translation>New account</translation></message>
    <message id="copy_form_change"><source></source><translation>Change the account</translation></message>
    <message id="copy_form_hint"><source></source><translation>The account is kept once its login and password have been checked.</translation></message>
    <message id="copy_group"><source></source><translation>Group</translation></message>
    <message id="copy_groups"><source></source><translation>Groups</translation></message>
    <message id="copy_no_account"><source></source><translation>No account yet. Add the shops to which you want to copy this one's settings.</translation></message>
    <message id="copy_parts"><source></source><translation>What to copy</translation></message>
    <message id="copy_parts_hint"><source></source><translation>From this account to each ticked account, where it replaces what they had.</translation></message>
    <message id="err_no_source_selected"><source></source><translation>Tick what to copy.</translation></message>
    <message id="params_access_failed"><source></source><translation>This login or password is wrong, or the account is no longer active.</translation></message>
    <message id="params_err_no_compte_selected"><source></source><translation>Tick at least one account.</translation></message>
    <message id="params_err_nom_compte"><source></source><translation>Give the account a name.</translation></message>
    <message id="params_err_selection_compte"><source></source><translation>Tick just one account to change it.</translation></message>
    <message id="params_err_supprime_groupe"><source></source><translation>Touch the group to delete first.</translation></message>
    <message id="params_no_groupe"><source></source><translation>No group</translation></message>
    <message id="params_nom_groupe"><source></source><translation>New group</translation></message>
    <message id="params_warning_supprime_compte"><source></source><translation>Remove the ticked accounts from this list? They stay as they are on the service.</translation></message>
</context>
</TS>
