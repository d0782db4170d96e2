import QtQuick

// A tinted rectangle with fully rounded ends: tracks, thumbs and the areas along them.
Rectangle {
    property color fillColor
    property color chromeColor: Theme.neutralChrome

    radius: Math.min(width, height) / 2
    color: Theme.tinted(fillColor, chromeColor)
}
