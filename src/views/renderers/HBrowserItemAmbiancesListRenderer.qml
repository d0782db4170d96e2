import QtQuick
import Tessarune.Controls

HBrowserEditableCard {
    id: card

    required property string origin

    editorName: origin === "" ? "grp_settings" : "grp_settings2"
    editorIcon: origin === "" ? "editpencil24x24" : "ico_amb_edit46x46"

    badge: Loader {
        active: card.origin !== ""
        sourceComponent: HBrowserCardButton {
            objectName: "ico_from_media"
            iconName: "genererambiance"
            iconColor: Theme.accent
            fillColor: card.shade

            Tip {
                text: card.origin
                delay: 0
            }
        }
    }
}
