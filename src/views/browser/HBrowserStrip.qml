import QtQuick
import Tessarune.Controls
import Tessarune.Views

// A section's cards in one line, which scrolls by touch or a page at a time.
ListView {
    id: strip

    required property HBrowserPresenter presenter
    // While it is false the cards hold no pictures.
    required property bool nearSight
    readonly property real position: Math.round(contentX - originX)
    readonly property real maximum: Math.max(0, count * (presenter.thumbSize.width + spacing) - spacing - width)

    function turnPage(pages: int) {
        cancelFlick()
        glide.complete()
        glide.to = originX + Math.max(0, Math.min(position + pages * width, maximum))
        glide.start()
        if (!Theme.animated)
            glide.complete()
    }

    objectName: "lst_strip"
    height: presenter.empty ? 0 : presenter.thumbSize.height + 20
    orientation: ListView.Horizontal
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    spacing: presenter.thumbGap
    cacheBuffer: 0
    clip: true
    reuseItems: true
    pixelAligned: true
    currentIndex: -1
    model: presenter.strip
    delegate: Qt.createComponent(presenter.section.stripItemType + ".qml")
    onDragStarted: glide.stop()

    NumberAnimation {
        id: glide

        target: strip
        property: "contentX"
        duration: Theme.duration
        easing.type: Easing.OutCubic
    }

    Connections {
        target: strip.presenter

        function onSearched() {
            glide.stop()
            strip.positionViewAtBeginning()
        }
    }
}
