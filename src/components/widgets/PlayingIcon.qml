import QtQuick

// The level meter that marks the playing track. It lies flat while `running` is off.
Item {
    id: icon

    property bool running: true
    property color color: Theme.accent
    property real size: Theme.iconSize
    readonly property bool moving: running && visible && Theme.animated
    // Paced, it steps at each change of `beat` instead of on its own timer: the screen then draws it in the frame of
    // whatever else moves at that beat.
    property bool paced: false
    property int beat: 0
    property real step: 0

    implicitWidth: size
    implicitHeight: size

    // Stepped like a real meter: it may run all day, and so redraws the screen eight times a second, not sixty.
    Timer {
        interval: 125
        repeat: true
        running: icon.moving && !icon.paced
        onTriggered: icon.step = (icon.step + 1) % 600
    }
    // At five beats a second, as fast as on its own timer. 600 steps hold a whole number of every bar's swings.
    onBeatChanged: if (moving && paced) step = (step + 1.6) % 600

    Row {
        id: meter

        readonly property real side: Math.min(icon.width, icon.height)

        x: Math.round((icon.width - width) / 2)
        y: Math.round((icon.height - height) / 2)
        height: Math.round(side * 0.75)
        spacing: Math.max(1, Math.round(side / 12))

        Repeater {
            // Each bar swings once in this many steps.
            model: [6, 10, 5, 8]

            Rectangle {
                required property int index
                required property int modelData
                readonly property real level: icon.running ? 0.55 + 0.45 * Math.sin(2 * Math.PI * icon.step / modelData
                                                                                    + index * 1.9) : 0

                y: meter.height - height
                width: Math.round(meter.side / 8)
                height: width + Math.round(level * (meter.height - width))
                radius: width / 2
                color: icon.color
            }
        }
    }
}
