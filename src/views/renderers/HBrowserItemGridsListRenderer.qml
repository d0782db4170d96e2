HBrowserEditableCard {
    required property bool isDefault

    deletable: !isDefault
    editorIcon: "ico_settings"
}
