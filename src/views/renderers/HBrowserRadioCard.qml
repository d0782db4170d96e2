import QtQuick
import Tessarune.Controls

// The card of a catalogue radio. One that is limited to some hours cannot be made a favourite, and says so.
HBrowserCard {
    id: card

    required property string restriction

    HBrowserCardButton {
        objectName: "bp_info"
        iconName: "infos18x18"
        tip: qsTrId("browser_about_radio")
        onClicked: card.browser.showInfo(card.place)
    }
    Item {
        id: starArea

        objectName: "grp_favoris0"
        width: star.width
        height: star.height

        Item {
            objectName: "grp_favoris"
            anchors.fill: starArea
            enabled: card.restriction === ""

            HBrowserFavouriteButton {
                id: star

                card: card
            }
        }
        Loader {
            anchors.fill: starArea
            active: card.restriction !== ""
            sourceComponent: InfoTip {
                iconName: ""
                explanation: card.restriction
            }
        }
    }
}
