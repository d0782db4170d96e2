import QtQuick
import QtQuick.Layouts
import Tessarune.Controls
import Tessarune.Views

Item {
    id: content

    required property MainContentPresenter presenter

    Item {
        anchors.fill: parent
        anchors.leftMargin: Theme.gapLarge
        visible: !content.presenter.fallback

        RowLayout {
            id: filters

            width: parent.width - Theme.gapLarge
            spacing: Theme.gapLarge

            SearchField {
                objectName: "ti_find"
                Layout.fillWidth: true
                Layout.maximumWidth: 440
                placeholderText: qsTrId("home_search_prompt")
                onTextChanged: content.presenter.find(text)
            }
            CheckBoxSkin {
                objectName: "cb_sensible"
                Layout.alignment: Qt.AlignRight
                font.pixelSize: 15
                text: qsTrId("home_hide_sensitive")
                checkable: false
                checked: content.presenter.hidesSensitive
                onClicked: content.presenter.toggleSensitive()
            }
        }

        ScrollPane {
            id: scroll

            // A notch of the wheel is three lines of ten pixels.
            function turn(angle: real) {
                contentY = Math.max(0, Math.min(contentY - angle / 4, contentHeight - height))
            }

            objectName: "scroll"
            anchors.fill: parent
            anchors.topMargin: filters.height + Theme.gapSmall

            Column {
                id: sections

                objectName: "grp_content"
                Layout.fillWidth: true
                Layout.rightMargin: Theme.gapLarge - Theme.scrollBarSize
                Layout.bottomMargin: Theme.gap
                spacing: 0

                Repeater {
                    id: browsers

                    model: content.presenter.sections

                    HBrowser {
                        required property string modelData

                        width: parent.width
                        presenter: content.presenter.browser(modelData)
                        sightTop: scroll.contentY - y
                        sightHeight: scroll.height
                    }
                }
            }
        }

        // A match out of sight would leave the owner before sections that say that nothing matches. The results
        // read from the top: the first section that has one comes whole into view, or to the top of it.
        Connections {
            target: content.presenter

            function onFirstMatchFound(place: int) {
                sections.forceLayout()
                const section = browsers.itemAt(place)
                if (!section || (section.y >= scroll.contentY
                                 && section.y + section.height <= scroll.contentY + scroll.height))
                    return
                const last = Math.max(0, sections.implicitHeight + Theme.gap - scroll.height)
                scroll.contentY = Math.min(section.y, last)
            }
        }

        MouseArea {
            anchors.fill: scroll
            acceptedButtons: Qt.NoButton
            onWheel: wheel => scroll.turn(wheel.angleDelta.y)
        }

        EmptyNotice {
            anchors.fill: scroll
            visible: content.presenter.sections.length === 0
            iconName: "ico_lock_closed"
            text: qsTrId("home_no_sections")
        }
    }

    Loader {
        anchors.fill: parent
        anchors.margins: Theme.gapLarge
        anchors.topMargin: 0
        active: content.presenter.fallback
        sourceComponent: FallbackNotice {
            presenter: content.presenter
        }
    }
}
