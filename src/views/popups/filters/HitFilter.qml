import QtQuick
import Tessarune.Views

FilterBox {
    objectName: "cb_hit"
    box: FilterBoxes.Hit
    text: qsTrId("filter_hit")
}
