// The card of one of the shop's own records, which it may edit and delete.
HBrowserCard {
    id: card

    property alias deletable: bin.visible
    property alias editorName: editor.objectName
    property alias editorIcon: editor.iconName

    HBrowserCardButton {
        id: bin

        objectName: "grp_del"
        iconName: "trash21x21"
        tip: qsTrId("all_delete")
        onClicked: card.browser.remove(card.place)
    }
    HBrowserCardButton {
        id: editor

        objectName: "grp_settings"
        iconName: "editpencil24x24"
        tip: qsTrId("all_edit")
        onClicked: card.browser.edit(card.place)
    }
    HBrowserFavouriteButton {
        card: card
    }
}
