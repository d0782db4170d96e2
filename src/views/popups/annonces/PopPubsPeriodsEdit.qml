import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

// When a slot plays: each period by its days, its weekday and its hours. An open side has no date or no hour.
SmallWindow {
    id: popup

    required property PopPubsPeriodsEditPresenter presenter

    host: presenter
    title: qsTrId("comm_periods_title")
    boxWidth: Math.min(width - 40, 800)
    boxHeight: Math.min(height - 40, 450)
    // The rows' fields of fixed width, which the headings follow.
    readonly property int stepperWidth: 124
    // Room for the longest weekday choice, which "every day" often is, beside the list's arrow; no more, since the
    // dates need theirs.
    readonly property int dayPadding: Theme.touchSize - Theme.gapSmall
    readonly property int dayWidth: {
        const widest = Math.max(...popup.presenter.days.map(day => dayText.advanceWidth(day)))
        return Math.max(150, Math.ceil(widest) + 12 + dayPadding + 1)
    }

    FontMetrics {
        id: dayText
        font: Theme.bodyFont
    }

    Label {
        objectName: "lbl_info"
        Layout.fillWidth: true
        mayElide: true
        text: popup.presenter.name
        color: popup.presenter.nameColor
        font: Theme.strongFont
    }
    // Over the fields of the rows, which share their sizes.
    RowLayout {
        Layout.fillWidth: true
        Layout.rightMargin: Theme.scrollBarSize
        spacing: Theme.gapSmall
        visible: popup.presenter.rows.count > 0

        // Over the rows' marks.
        Item {
            implicitWidth: Theme.touchSize
        }
        PeriodHeading {
            Layout.fillWidth: true
            text: qsTrId("comm_col_days")
        }
        PeriodHeading {
            Layout.preferredWidth: popup.stepperWidth
            text: qsTrId("comm_col_from")
        }
        PeriodHeading {
            Layout.preferredWidth: popup.stepperWidth
            text: qsTrId("comm_col_to")
        }
        PeriodHeading {
            Layout.preferredWidth: popup.dayWidth
            text: qsTrId("comm_col_weekday")
        }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ScrollList {
            objectName: "lst"
            anchors.fill: parent
            model: popup.presenter.rows
            delegate: PopPubPeriodsRenderer {
                presenter: popup.presenter
                stepperWidth: popup.stepperWidth
                dayWidth: popup.dayWidth
                dayPadding: popup.dayPadding
            }
        }
        EmptyNotice {
            anchors.fill: parent
            iconName: "calendrier"
            visible: popup.presenter.rows.count === 0
            text: qsTrId("comm_periods_empty")
        }
    }
    component PeriodHeading: Label {
        color: Theme.textMuted
        font: Theme.captionFont
    }

    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.gap

        Paragraph {
            Layout.fillWidth: true
            text: qsTrId("comm_periods_hint")
            font: Theme.captionFont
        }
        DangerButton {
            objectName: "bp_del"
            enabled: popup.presenter.selected >= 0
            iconName: "trash21x21"
            text: qsTrId("comm_period_delete")
            onClicked: popup.presenter.removeSelected()
        }
        ButtonValidSkin {
            objectName: "bp_add"
            iconName: "btn_ajouter_plus20x20"
            text: qsTrId("comm_period_add")
            onClicked: popup.presenter.add()
        }
    }
}
