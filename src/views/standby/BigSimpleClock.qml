import QtQuick
import Tessarune.Controls

// The time of day in large figures.
Label {
    objectName: "lbl_time"
    text: time.text
    color: "white"
    font.pixelSize: 128
    font.weight: Font.Light

    TimeOfDay {
        id: time
    }
}
