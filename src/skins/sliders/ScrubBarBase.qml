import QtQuick

// A horizontal slider with a played area, a loaded range and a data tip.
SliderBase {
    id: bar

    property real loadedRangeEnd: from
    property Component track: VolumeScubBarTrackSkin {}
    property Component thumb

    // From the start of the track to the middle of a thumb that stands at `share`; the whole track at the end.
    function reach(share: real): real {
        return share <= 0 ? 0 : share >= 1 ? availableWidth
                                           : implicitHandleWidth / 2 + share * (availableWidth - implicitHandleWidth)
    }

    implicitWidth: 200
    implicitHeight: Theme.touchSize

    background: Item {
        Loader {
            id: trackPlace

            x: bar.leftPadding
            y: Math.round((bar.height - height) / 2)
            width: bar.availableWidth
            sourceComponent: bar.track
            onLoaded: (item as Pill).chromeColor = Qt.binding(() => bar.chromeColor)

            Pill {
                objectName: "loadedRangeArea"
                z: 1
                width: bar.to > bar.from ? bar.reach((bar.loadedRangeEnd - bar.from) / (bar.to - bar.from)) : 0
                height: trackPlace.height
                fillColor: "#38FFFFFF"
                chromeColor: bar.chromeColor
            }

            Pill {
                objectName: "playedArea"
                z: 2
                width: Math.round(bar.reach(bar.position))
                height: trackPlace.height
                fillColor: bar.playedColor
                chromeColor: bar.chromeColor
            }
        }
    }

    handle: Loader {
        objectName: "thumb"
        // On whole pixels: a playing track then repaints the bar only when there is something new to see.
        x: Math.round(bar.leftPadding + bar.position * (bar.availableWidth - width))
        y: Math.round((bar.height - height) / 2)
        visible: bar.thumbShown
        sourceComponent: bar.thumb
        onLoaded: (item as Pill).chromeColor = Qt.binding(() => bar.chromeColor)
    }

    Loader {
        active: bar.showDataTip && bar.pressed
        sourceComponent: DataTip {
            control: bar
            centre: bar.handle.x + bar.handle.width / 2
            text: bar.dataTipText
        }
    }
}
