import QtQuick

// Every hue from left to right, from white at the top to black at the bottom, as `ColorRules::spectrumAt` has them.
Rectangle {
    gradient: Gradient {
        orientation: Gradient.Horizontal

        GradientStop { position: 0 / 6; color: "#FF0000" }
        GradientStop { position: 1 / 6; color: "#FFFF00" }
        GradientStop { position: 2 / 6; color: "#00FF00" }
        GradientStop { position: 3 / 6; color: "#00FFFF" }
        GradientStop { position: 4 / 6; color: "#0000FF" }
        GradientStop { position: 5 / 6; color: "#FF00FF" }
        GradientStop { position: 6 / 6; color: "#FF0000" }
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#FFFFFFFF" }
            GradientStop { position: 0.499; color: "#00FFFFFF" }
            GradientStop { position: 0.501; color: "#00000000" }
            GradientStop { position: 1; color: "#FF000000" }
        }
    }
}
