import QtQuick
import Tessarune.Controls

// The application's one window. The views go into `rootView`, and the pop-up windows over it, into `stage`.
Window {
    width: 1280
    height: 800
    minimumWidth: 1024
    minimumHeight: 600
    title: "Tessarune"
    color: Theme.ground

    Item {
        objectName: "stage"
        anchors.fill: parent

        FocusScope {
            objectName: "rootView"
            anchors.fill: parent
            focus: true
        }
    }

    AlertLayer {}
    BusyLayer {}
}
