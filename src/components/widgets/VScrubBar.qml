import QtQuick
import Tessarune.Controls

// A vertical slider, filled from the bottom up to its thumb, with a loaded range and a data tip.
SliderBase {
    id: bar

    // Not a number until it is set.
    property real loadedRangeEnd: NaN

    // Height of the area from the bottom of the track up to and including a thumb that stands at `end`.
    function areaSize(end: real): real {
        return ScrubRules.areaSize(end, from, to, height, implicitHandleHeight)
    }

    implicitWidth: Theme.touchSize
    implicitHeight: 160
    orientation: Qt.Vertical
    dataTipText: ScrubRules.formatTimeValue(value)

    background: VScrubBarSkin {
        playedSize: bar.areaSize(bar.value)
        loadedSize: bar.areaSize(bar.loadedRangeEnd)
        playedColor: bar.playedColor
        chromeColor: bar.chromeColor
    }

    handle: ScrubBarThumbSkin {
        objectName: "thumb"
        x: Math.round((bar.width - width) / 2)
        y: Math.trunc(bar.height - bar.areaSize(bar.value))
        visible: bar.thumbShown
        chromeColor: bar.chromeColor
    }

    // A drag that starts at the thumb, shown or not, moves it even in a list that scrolls the same way.
    Item {
        anchors.centerIn: bar.handle
        width: Theme.touchSize
        height: Theme.touchSize

        PointHandler {
            onActiveChanged: {
                if (active)
                    ScrubRules.holdPress(bar)
            }
        }
    }

    Loader {
        active: bar.showDataTip && bar.pressed
        sourceComponent: DataTip {
            control: bar
            centre: bar.width / 2
            // Clear of the finger that holds the thumb.
            edge: bar.handle.y - Theme.gap
            text: bar.dataTipText
        }
    }
}
