import QtQuick
import Tessarune.Controls

// The days from Monday to Sunday, each over a seventh of the width.
Item {
    id: marks

    property color chromeColor: Theme.neutralChrome

    implicitHeight: 28

    Repeater {
        model: CalendarNames.weekdays

        Label {
            required property int index
            required property string modelData

            x: index * width
            width: marks.width / 7
            height: marks.height
            horizontalAlignment: Text.AlignHCenter
            text: modelData
            font: Theme.captionFont
            color: Theme.tinted(index < 5 ? Theme.textMuted : Theme.textFaint, marks.chromeColor)
        }
    }
}
