import QtQuick
import Tessarune.Controls
import Tessarune.Views

// A section of the side menu's accordion. Its panel is made when it first opens.
Rectangle {
    id: section

    required property LeftMenuPresenter presenter
    // The menu's state in which this section is the open one.
    required property string name
    property alias headerName: header.objectName
    property alias title: header.text
    property alias iconName: header.iconName
    default property alias panel: place.sourceComponent
    readonly property bool open: presenter.state === name

    width: parent.width
    height: header.height + (open ? place.height + Theme.gapTiny : 0)
    radius: Theme.radius
    color: open ? Theme.panel : "transparent"
    enabled: !presenter.fallback
    onOpenChanged: place.active = true

    MenuEntry {
        id: header

        width: section.width
        open: section.open
        endIconName: open ? "chevron_up" : "chevron_down"
        onClicked: section.presenter.toggle(section.name)
    }

    Loader {
        id: place

        y: header.height
        width: section.width
        active: false
        visible: section.open
    }
}
