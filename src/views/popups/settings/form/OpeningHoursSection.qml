import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

SettingsSection {
    id: section

    required property ShopHoursPresenter presenter

    component TimePart: TimeBox {
        implicitWidth: 104
        placeholderText: "--"
        validator: RegularExpressionValidator {
            regularExpression: /[0-9]{0,2}/
        }
    }

    title: qsTrId("params_hours")
    iconName: "ico_filtre_heures"
    hint: qsTrId("params_hours_hint")

    FormRow {
        label: qsTrId("params_opening")
        labelWidth: 128

        TimePart {
            objectName: "_ddl_hour1"
            model: section.presenter.hourLabels
            currentIndex: section.presenter.openingHour
            onActivated: index => section.presenter.openingHour = index
        }
        Label {
            text: ":"
        }
        TimePart {
            objectName: "_ddl_min1"
            model: section.presenter.minuteLabels
            currentIndex: section.presenter.openingMinute
            onActivated: index => section.presenter.openingMinute = index
        }
        Item {
            Layout.fillWidth: true
        }
    }
    FormRow {
        label: qsTrId("params_closing")
        labelWidth: 128

        TimePart {
            objectName: "_ddl_hour2"
            model: section.presenter.hourLabels
            currentIndex: section.presenter.closingHour
            onActivated: index => section.presenter.closingHour = index
        }
        Label {
            text: ":"
        }
        TimePart {
            objectName: "_ddl_min2"
            model: section.presenter.minuteLabels
            currentIndex: section.presenter.closingMinute
            onActivated: index => section.presenter.closingMinute = index
        }
        Item {
            Layout.fillWidth: true
        }
    }
}
