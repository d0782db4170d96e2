import QtQuick
import Tessarune.Views

FilterGroup {
    id: group

    required property FilterBoxes boxes

    title: qsTrId("filter_tempo")

    FilterBox {
        objectName: "cb_tempo_down"
        boxes: group.boxes
        box: FilterBoxes.TempoDown
        text: qsTrId("filter_tempo_down")
    }
    FilterBox {
        objectName: "cb_tempo_middle"
        boxes: group.boxes
        box: FilterBoxes.TempoMiddle
        text: qsTrId("filter_tempo_middle")
    }
    FilterBox {
        objectName: "cb_tempo_up"
        boxes: group.boxes
        box: FilterBoxes.TempoUp
        text: qsTrId("filter_tempo_up")
    }
}
