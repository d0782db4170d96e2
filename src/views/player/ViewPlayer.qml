import QtQuick
import Tessarune.Views

Surface {
    required property ViewPlayerPresenter presenter

    anchors.fill: parent
}
