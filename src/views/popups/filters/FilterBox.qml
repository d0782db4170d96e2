import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

// One box of a `FilterBoxes`.
CheckBoxSkin {
    required property FilterBoxes boxes
    required property int box

    Layout.fillWidth: true
    spacing: Theme.gapSmall
    font.pixelSize: 15
    enabled: (boxes.offered & box) !== 0
    checkable: false
    checked: (boxes.ticked & box) !== 0
    onClicked: boxes.toggle(box)
}
