import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

// The name and the period of a dated group, on one line.
RowLayout {
    id: form

    required property GroupFormPresenter presenter

    spacing: Theme.gapSmall
    Layout.fillWidth: true
    Layout.fillHeight: false

    GroupNameField {
        Layout.fillWidth: true
        presenter: form.presenter
    }
    GroupPeriodFields {
        presenter: form.presenter
    }
    Label {
        visible: form.presenter.isDefault
        text: qsTrId("groups_default_hint")
        color: Theme.textMuted
    }
}
