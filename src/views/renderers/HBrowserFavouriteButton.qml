import Tessarune.Controls

// The star of a card.
HBrowserCardButton {
    required property HBrowserCard card

    objectName: card.favourite ? "ico_favoris_on" : "ico_favoris_off"
    iconName: card.favourite ? "favoris28x28" : "favoris28x28_off"
    iconColor: card.favourite ? Theme.accent : Theme.text
    tip: card.favourite ? qsTrId("browser_unmark_favourite") : qsTrId("browser_mark_favourite")
    onClicked: card.browser.setFavourite(card.place, !card.favourite)
}
