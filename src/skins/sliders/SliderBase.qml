import QtQuick
import QtQuick.Templates as T
import Tessarune.Controls

// What the horizontal and the vertical bars share. `moved` tells each change by the user.
T.Slider {
    property bool showDataTip: true
    property string dataTipText: Math.round(value)
    // Hides the thumb, except while the pointer is over the bar or the bar was touched last.
    property bool thumbOnlyWhenOver: false
    readonly property bool thumbShown: !thumbOnlyWhenOver || pressed || Pointer.over
    property color playedColor: Theme.accent
    property color chromeColor: Theme.neutralChrome
    property bool changing: false

    // The thumb has been let go, after at least one `moved`.
    signal changeEnded

    snapMode: T.Slider.SnapAlways
    opacity: enabled ? 1 : Theme.disabledOpacity
    // Dimmed as one picture, or the track would show through the thumb.
    layer.enabled: !enabled
    onMoved: changing = true
    onPressedChanged: {
        if (!pressed && changing) {
            changing = false
            changeEnded()
        }
    }
}
