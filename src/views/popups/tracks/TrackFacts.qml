import QtQuick
import Tessarune.Controls

// Two columns of a wide track row: the style over the year, and the duration over the day on which it was added.
Item {
    id: facts

    component Fact: Label {
        height: Theme.touchSize / 2
        font.pixelSize: 14
        color: Theme.textMuted
    }

    property alias style: styleLabel.text
    property int year
    property alias duration: timeLabel.text
    property alias added: dateLabel.text
    property real styleWidth: 120
    property real timeWidth: 56

    implicitWidth: styleWidth + timeWidth
    implicitHeight: Theme.touchSize

    Fact {
        id: styleLabel
        objectName: "lbl_style"
        width: facts.styleWidth
    }
    Fact {
        objectName: "lbl_annee"
        y: height
        text: facts.year
        color: facts.year === 0 ? Theme.outline : Theme.textFaint
    }
    Fact {
        id: timeLabel
        objectName: "lbl_time"
        anchors.right: facts.right
        y: dateLabel.text === "" ? height / 2 : 0
    }
    Fact {
        id: dateLabel
        objectName: "lbl_date"
        anchors.right: facts.right
        y: height
        color: Theme.textFaint
    }
}
