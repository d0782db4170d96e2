import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

// A volume point: from this time on, this level.
ListRow {
    id: row

    required property PopVolumesEditPresenter presenter
    required property int index
    required property string time
    required property real volume

    leftPadding: Theme.gapSmall
    rightPadding: Theme.gapTiny
    fillColor: Theme.raised

    ButtonBorderSkin {
        objectName: "lbl_time"
        Layout.preferredWidth: 108
        alignment: Qt.AlignLeft
        iconName: "ico_filtre_heures"
        text: row.time
        onClicked: row.presenter.editTime(row.index)
    }
    Icon {
        Layout.leftMargin: Theme.gapSmall
        name: slider.value > 0 ? "ico_sound" : "ico_soundmute"
        size: 20
        color: Theme.textMuted
    }
    VolumeScrubBarSkin {
        id: slider
        objectName: "slide_vol"
        Layout.fillWidth: true
        stepSize: 0.05
        value: row.volume
        onChangeEnded: row.presenter.setVolume(row.index, value)
    }
    Label {
        objectName: "lbl_volume"
        Layout.preferredWidth: 52
        horizontalAlignment: Text.AlignRight
        text: qsTrId("volumes_percent").arg(Math.round(slider.value * 100))
        font: Theme.strongFont
    }
    RowDeleteButton {
        objectName: "grp_trash"
        onClicked: row.presenter.deletePoint(row.index)
    }
}
