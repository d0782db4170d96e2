import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

SettingsSection {
    id: section

    required property FallbackChoicePresenter presenter
    readonly property int count: presenter.labels.length

    title: qsTrId("params_secours")
    iconName: "music_note"
    hint: count > 0 ? qsTrId("params_secours_hint") : qsTrId("params_secours_none")

    Flow {
        id: columns

        readonly property int across: Math.max(2, Math.min(Math.floor(width / 176), Math.ceil(section.count / 2)))

        Layout.fillWidth: true
        spacing: Theme.gapSmall

        Repeater {
            model: Math.ceil(section.count / 2)

            FallbackColumn {
                required property int index

                width: Math.floor(columns.width / columns.across) - columns.spacing
                presenter: section.presenter
                first: 2 * index
                end: Math.min(first + 2, section.count)
            }
        }
    }
}
