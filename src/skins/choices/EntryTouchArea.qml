import QtQuick

// The touch of an open list of entries. The list stays under the finger from the first pixel (a list's own drag lags
// by the distance that it takes to start), a flick goes a bounded way, a touch stops a moving list and chooses
// nothing, and the finger may stray outside without closing the list. `list` is null for a table, which never scrolls.
MouseArea {
    id: area

    property ListView list
    // The table: its entries in columns of that many, each cell of that size.
    property int count
    property int columnLength
    property size cell
    readonly property int pressedEntry: pressed && !dragging && !stopping ? entryAt(mouseX, mouseY) : -1
    // Pixels a second. With the list's deceleration, the fastest flick goes about 800 pixels.
    readonly property real fastest: 2500

    property bool dragging: false
    property bool stopping: false
    property point pressPoint
    readonly property real pressY: pressPoint.y
    property real startContentY
    property var samples: []

    signal chosen(int index)

    // The entry under a point of this area, or -1.
    function entryAt(x: real, y: real): int {
        if (list)
            return list.indexAt(x, y + list.contentY)
        const row = Math.floor(y / cell.height)
        const index = Math.floor(x / cell.width) * columnLength + row
        return row >= 0 && row < columnLength && index < count ? index : -1
    }

    function scrollTo(contentY) {
        const top = list.originY - list.topMargin
        const bottom = Math.max(top, list.originY + list.contentHeight + list.bottomMargin - list.height)
        list.contentY = Math.max(top, Math.min(bottom, contentY))
    }

    // Pixels a second, over the last tenth of a second of the finger's move. It is the hand's own speed, so it is
    // measured as the events come, in real time, and not on the player's clock.
    function speed() {
        const last = samples[samples.length - 1]
        const first = samples.find(sample => last.time - sample.time <= 100)
        return last.time > first.time ? (last.y - first.y) * 1000 / (last.time - first.time) : 0
    }

    // No hover: a list that opens over its box would light the entry under the finger that opened it.
    preventStealing: true
    onPressed: mouse => {
        stopping = list !== null && list.moving
        if (stopping)
            list.cancelFlick()
        dragging = false
        pressPoint = Qt.point(mouse.x, mouse.y)
        startContentY = list ? list.contentY : 0
        samples = [{time: Date.now(), y: mouse.y}]
    }
    onPositionChanged: mouse => {
        if (!pressed)
            return
        samples.push({time: Date.now(), y: mouse.y})
        if (samples.length > 12)
            samples.shift()
        if (!dragging && Math.abs(mouse.y - pressY) >= Qt.styleHints.startDragDistance)
            dragging = list !== null
        if (dragging)
            scrollTo(startContentY - (mouse.y - pressY))
    }
    onReleased: mouse => {
        if (dragging) {
            const velocity = Math.max(-fastest, Math.min(fastest, speed()))
            if (Math.abs(velocity) > 200 && Date.now() - samples[samples.length - 1].time < 60)
                list.flick(0, velocity)
        } else if (!stopping && containsMouse && Math.max(Math.abs(mouse.x - pressPoint.x), Math.abs(mouse.y - pressY))
                   < Qt.styleHints.startDragDistance) {
            const entry = entryAt(mouse.x, mouse.y)
            if (entry >= 0)
                chosen(entry)
        }
        dragging = false
        stopping = false
    }
    onCanceled: {
        dragging = false
        stopping = false
    }
}
