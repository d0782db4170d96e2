import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

// How often a style of an ambiance plays, in five steps. The shares of an ambiance need not add up to anything.
FilterGroup {
    id: share

    required property AmbianceLinePresenter presenter
    readonly property list<string> stepNames: [qsTrId("ambiance_freq_0"), qsTrId("ambiance_freq_25"),
        qsTrId("ambiance_freq_50"), qsTrId("ambiance_freq_75"), qsTrId("ambiance_freq_100")]

    function funcTip(value: real): string {
        return value % slider.stepSize === 0 ? stepNames[value / slider.stepSize] : "-"
    }

    title: qsTrId("ambiance_share")
    titleAlignment: Text.AlignHCenter

    VScrubBar {
        id: slider
        objectName: "slider_percent"
        Layout.alignment: Qt.AlignHCenter
        Layout.fillHeight: true
        to: 100
        stepSize: 25
        value: share.presenter.percent
        thumbOnlyWhenOver: true
        dataTipText: share.funcTip(value)
        Accessible.name: share.title
        onChangeEnded: share.presenter.setShare(value)
    }
    Label {
        objectName: "lbl_share"
        Layout.fillWidth: true
        Layout.topMargin: Theme.gapTiny
        horizontalAlignment: Text.AlignHCenter
        text: slider.dataTipText
        font: Theme.captionFont
        color: slider.value > 0 ? Theme.accent : Theme.textMuted
    }
}
