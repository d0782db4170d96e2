import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessarune.Controls
import Tessarune.Views

// A section's title, with its info tip, its add control, the page controls and the view switch.
RowLayout {
    id: header

    required property HBrowserPresenter presenter
    required property HBrowserStrip strip

    component HeaderButton: ButtonBase {
        horizontalPadding: 12
        radius: height / 2
        spacing: 6
        iconSize: Theme.iconSizeSmall
        font.pixelSize: 14
        fillColor: down ? Theme.hover : over ? Theme.panel : "transparent"
    }

    spacing: 0

    Icon {
        objectName: "ico_section"
        Layout.rightMargin: 12
        name: header.presenter.section.iconName
        color: Theme.accent

        MouseArea {
            anchors.fill: parent
            onClicked: header.presenter.add()
        }
    }
    Label {
        objectName: "lbl_section"
        font: Theme.headingFont
        text: qsTrId(header.presenter.section.titleKey)
    }
    IconButton {
        id: info

        objectName: "bp_section_info"
        iconName: "infosection"
        iconSize: Theme.iconSizeSmall
        iconColor: Theme.textFaint
        onClicked: {
            tip.x = pressX + 20
            tip.y = pressY
            header.presenter.showTip()
        }

        T.ToolTip {
            id: tip

            visible: header.presenter.showsTip && info.visible
            z: Theme.tipLayer
            implicitWidth: Math.min(360, Math.ceil(implicitContentWidth) + leftPadding + rightPadding)
            implicitHeight: implicitContentHeight + topPadding + bottomPadding
            margins: Theme.gapSmall
            horizontalPadding: 12
            verticalPadding: Theme.gapSmall
            closePolicy: T.Popup.NoAutoClose
            background: Bubble {}
            contentItem: Paragraph {
                objectName: "tip"
                font.pixelSize: 14
                color: Theme.ground
                text: qsTrId(header.presenter.section.infoKey)
            }
        }
    }
    Item {
        Layout.fillWidth: true
    }
    HeaderButton {
        objectName: "grp_add"
        visible: header.presenter.section.addKey !== ""
        iconName: "btn_ajouter_plus20x20"
        iconColor: Theme.accent
        text: visible ? qsTrId(header.presenter.section.addKey) : ""
        onClicked: header.presenter.add()
    }
    RowLayout {
        objectName: "grp_pages"
        Layout.fillWidth: false
        visible: !header.presenter.showsAll && page.text !== ""
        spacing: 0

        IconButton {
            objectName: "bp_previous_page"
            iconName: "previouspage"
            iconSize: Theme.iconSizeSmall
            iconColor: header.strip.position > 0 ? Theme.text : Theme.outline
            onClicked: header.strip.turnPage(-1)
        }
        Label {
            id: page

            objectName: "lbl_page"
            font.pixelSize: 14
            color: Theme.textMuted
            text: header.presenter.pageLabel(header.strip.position, header.strip.maximum, header.strip.width)
        }
        IconButton {
            objectName: "bp_next_page"
            iconName: "nextpage"
            iconSize: Theme.iconSizeSmall
            iconColor: header.strip.position < header.strip.maximum ? Theme.text : Theme.outline
            onClicked: header.strip.turnPage(1)
        }
    }
    HeaderButton {
        objectName: "bp_view"
        iconName: header.presenter.showsAll ? "view_strip" : "view_tiles"
        labelColor: Theme.textMuted
        text: header.presenter.showsAll ? qsTrId("all_reduire") : qsTrId("all_voir_tout")
        onClicked: header.presenter.switchView()
    }
}
