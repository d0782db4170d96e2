import QtQuick
import Tessarune.Controls

// A programme in the side menu, with the days on which it applies.
MenuRow {
    id: row

    required property string firstDay
    required property string lastDay

    details: Row {
        visible: row.firstDay !== "" || row.lastDay !== ""
        spacing: Theme.gapTiny

        Label { objectName: "d1"; text: row.firstDay; font.pixelSize: 12; color: Theme.textMuted }
        Label { text: "–"; font.pixelSize: 12; color: Theme.textMuted }
        Label { objectName: "d2"; text: row.lastDay; font.pixelSize: 12; color: Theme.textMuted }
    }
}
