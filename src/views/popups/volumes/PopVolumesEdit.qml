import QtQuick
import Tessarune.Controls
import Tessarune.Views

EditorFrame {
    id: editor

    required property PopVolumesEditPresenter presenter

    host: presenter
    title: qsTrId("volumes_title")
    iconName: "ico_sound"
    backArrow: true

    WeekSchedule {
        id: schedule
        anchors.fill: parent
        groups: editor.presenter.groups
        days: editor.presenter.days
        rows: editor.presenter.points
        iconName: "ico_sound"
        emptyText: qsTrId("volumes_empty")
        addText: qsTrId("volumes_add_point")
        onAddGroupRequested: editor.presenter.addGroup()
        onAddRowRequested: editor.presenter.addPoint()

        groupDelegate: VolumesListGroupesRenderer {
            presenter: editor.presenter
        }
        rowDelegate: VolumesListItemsRenderer {
            presenter: editor.presenter
        }

        Paragraph {
            text: qsTrId("volumes_hint")
            font: Theme.captionFont
        }
    }

    Connections {
        target: editor.presenter

        function onPointSaved(row: int) {
            schedule.reveal(row)
        }
    }
}
