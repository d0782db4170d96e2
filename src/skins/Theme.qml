pragma Singleton
import QtQuick

// Every colour, font, distance and duration of the interface. See docs/look.md.
QtObject {
    // Surfaces, from the back to the front.
    readonly property color ground: "#1B1A1A"
    readonly property color sunken: "#232222"
    readonly property color panel: "#2F2E2E"
    readonly property color raised: "#3B3A3A"
    readonly property color hover: "#444444"
    // The face of a button, on any of the surfaces.
    readonly property color control: "#434141"
    readonly property color line: "#403F3F"
    readonly property color outline: "#5E5C5C"
    readonly property color scrim: "#B3000000"

    readonly property color text: "#F4F2F3"
    readonly property color textMuted: "#B0ADAE"
    readonly property color textFaint: "#8C898A"
    readonly property color textOnAccent: "#1F1700"

    readonly property color accent: "#FFB400"
    readonly property color accentDim: "#66501A"
    // Over any surface, it marks what is selected.
    readonly property color accentWash: "#24FFB400"
    readonly property color danger: "#FF7568"
    readonly property color success: "#6CCB8B"
    // The two kinds of speech that interrupt the music.
    readonly property color message: "#6FB7F2"
    readonly property color announcement: "#B79CF5"

    readonly property real disabledOpacity: 0.5

    readonly property string fontFamily: "Roboto"
    readonly property string digitsFamily: "DSEG7 Classic"
    readonly property font captionFont: Qt.font({family: fontFamily, pixelSize: 13})
    readonly property font bodyFont: Qt.font({family: fontFamily, pixelSize: 16})
    readonly property font strongFont: Qt.font({family: fontFamily, pixelSize: 16, weight: Font.Medium})
    readonly property font headingFont: Qt.font({family: fontFamily, pixelSize: 20, weight: Font.Medium})
    readonly property font titleFont: Qt.font({family: fontFamily, pixelSize: 26, weight: Font.Medium})
    readonly property font displayFont: Qt.font({family: fontFamily, pixelSize: 40, weight: Font.Light})

    readonly property int gapTiny: 4
    readonly property int gapSmall: 8
    readonly property int gap: 16
    readonly property int gapLarge: 24
    readonly property int gapHuge: 32

    readonly property int radiusSmall: 4
    readonly property int radius: 8
    readonly property int radiusMedium: 12
    readonly property int radiusLarge: 16

    readonly property int touchSize: 44
    readonly property int rowHeight: 56
    readonly property int transportBarHeight: 80
    readonly property int iconSizeSmall: 18
    readonly property int iconSize: 24
    readonly property int iconSizeLarge: 32
    readonly property int scrollBarSize: 12

    // The `z` of pop-ups; the windows stay below these.
    readonly property int dropDownLayer: 1000
    readonly property int tipLayer: 2000
    readonly property int alertLayer: 3000
    // For a child of the window's own item: above Qt's layer of pop-ups.
    readonly property int topLayer: 2000000

    // Tests switch transitions off, so that they never meet an item on its way.
    property bool animated: true
    readonly property int duration: animated ? 220 : 0

    // A skin's `chromeColor` shifts the colours that it draws by as much as it differs from this one.
    readonly property color neutralChrome: "#CCCCCC"

    function tinted(own: color, chrome: color): color {
        if (Qt.colorEqual(chrome, neutralChrome))
            return own
        return Qt.rgba(own.r + chrome.r - neutralChrome.r, own.g + chrome.g - neutralChrome.g,
                       own.b + chrome.b - neutralChrome.b, own.a)
    }
}
