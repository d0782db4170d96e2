import QtQuick
import QtQuick.Templates as T
import Tessarune.Controls
import Tessarune.Views

// A record on the home screen, in the strip and as a tile alike. A tap on the picture plays it. Its children are its
// other controls, and stand in the top right corner.
Item {
    id: card

    required property HBrowserPresenter browser
    required property int place
    required property string name
    required property string caption
    required property string picture
    required property bool favourite

    property alias title: label.text
    // Stands in the top left corner.
    property alias badge: corner.data
    default property alias controls: tools.data
    readonly property HBrowserStrip strip: ListView.view as HBrowserStrip
    // Behind whatever must be read on any picture.
    readonly property color shade: Qt.alpha(Theme.ground, 0.74)

    objectName: "card"
    width: browser.thumbSize.width
    height: browser.thumbSize.height

    PictureFrame {
        id: bmp

        objectName: "bmp"
        anchors.fill: card
        source: !card.strip || card.strip.nearSight ? card.picture : ""
        iconName: card.browser.section.iconName
    }
    Rectangle {
        anchors.fill: card
        anchors.topMargin: card.height / 2
        visible: bmp.ready && label.text !== ""
        radius: bmp.radius
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 0.6; color: Qt.alpha(Theme.scrim, 0.6) }
            GradientStop { position: 1; color: Qt.alpha(Theme.scrim, 0.8) }
        }
    }

    Label {
        id: label

        objectName: "lbl_name"
        x: Theme.gap
        y: disc.y
        width: disc.x - x - Theme.gapSmall
        height: disc.height
        font: Theme.headingFont
        mayElide: true
        text: card.caption
    }
    // A radio's name is part of its picture: without the picture, nothing else would tell which it is.
    Label {
        anchors.fill: label
        visible: !bmp.ready && card.caption === ""
        font: label.font
        mayElide: true
        color: Theme.textMuted
        text: visible ? card.name : ""
    }

    T.AbstractButton {
        id: player

        objectName: "bp_play"
        anchors.fill: card
        hoverEnabled: true
        focusPolicy: Qt.ClickFocus
        Accessible.name: card.name
        onClicked: card.browser.play(card.place)

        Rectangle {
            id: disc

            readonly property bool lit: player.down || player.hovered

            x: player.width - width - 10
            y: player.height - height - 10
            width: 36
            height: 36
            radius: 18
            color: lit ? Theme.accent : card.shade

            Icon {
                anchors.centerIn: disc
                name: "playbutton2"
                size: Theme.iconSizeSmall
                color: disc.lit ? Theme.textOnAccent : Theme.text
            }
        }
    }

    Item {
        id: corner

        x: 6
        y: 6
    }

    // A touch on a control that is switched off must not reach the picture.
    MouseArea {
        anchors.fill: tools

        Rectangle {
            anchors.fill: parent
            anchors.margins: Theme.gapTiny
            radius: height / 2
            color: card.shade
        }
    }
    Row {
        id: tools

        x: card.width - width - 6
        y: 6
    }
}
