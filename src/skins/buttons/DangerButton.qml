import QtQuick

// A button that deletes or discards.
ButtonBase {
    fillColor: Qt.alpha(Theme.danger, over ? 0.28 : 0.12)
    labelColor: Theme.danger
}
