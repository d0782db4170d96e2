import QtQuick
import Tessarune.Views

// All of a section's cards, in rows. It is as tall as all the rows, for the column that scrolls it, but only the rows
// in sight exist. A GridView could not do that without a scrolling of its own.
Item {
    id: area

    required property HBrowserPresenter presenter
    required property real sightTop
    required property real sightHeight

    readonly property int columns: presenter.tileColumns(Window.width, width)
    readonly property int rowPitch: presenter.thumbSize.height + presenter.thumbGap
    readonly property int rows: Math.ceil(presenter.strip.count / columns)
    readonly property int firstRow: Math.floor(sightTop / rowPitch)
    readonly property int firstTile: firstRow * columns
    readonly property int tileCount: (Math.ceil(sightHeight / rowPitch) + 1) * columns

    objectName: "grp_tiles"
    height: rows === 0 ? 0 : rows * rowPitch + presenter.thumbGap
    onFirstTileChanged: presenter.setTileRange(firstTile, tileCount)
    onTileCountChanged: presenter.setTileRange(firstTile, tileCount)
    Component.onCompleted: presenter.setTileRange(firstTile, tileCount)

    Grid {
        y: Math.max(0, area.firstRow) * area.rowPitch
        columns: area.columns
        spacing: area.presenter.thumbGap

        Repeater {
            model: area.presenter.tiles
            delegate: Qt.createComponent(area.presenter.section.tileType + ".qml")
        }
    }
}
