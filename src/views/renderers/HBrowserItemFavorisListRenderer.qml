HBrowserCard {
    id: card

    required property bool isDefault
    property string defaultTitle: qsTrId("all_label_par_defaut")

    title: isDefault ? defaultTitle : caption

    HBrowserFavouriteButton {
        card: card
    }
}
