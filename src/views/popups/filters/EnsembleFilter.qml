import QtQuick
import Tessarune.Views

FilterGroup {
    id: group

    required property FilterBoxes boxes

    title: qsTrId("filter_ensemble")

    FilterBox {
        objectName: "cb_ensemble_vocal"
        boxes: group.boxes
        box: FilterBoxes.Vocal
        text: qsTrId("filter_vocal")
    }
    FilterBox {
        objectName: "cb_ensemble_instrument"
        boxes: group.boxes
        box: FilterBoxes.Instrumental
        text: qsTrId("filter_instrumental")
    }
}
