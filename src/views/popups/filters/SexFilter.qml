import QtQuick
import Tessarune.Views

FilterGroup {
    id: group

    required property FilterBoxes boxes

    title: qsTrId("filter_sexe")

    FilterBox {
        objectName: "cb_sexe_feminin"
        boxes: group.boxes
        box: FilterBoxes.Female
        text: qsTrId("filter_female")
    }
    FilterBox {
        objectName: "cb_sexe_masculin"
        boxes: group.boxes
        box: FilterBoxes.Male
        text: qsTrId("filter_male")
    }
}
