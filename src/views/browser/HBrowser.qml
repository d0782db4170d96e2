import QtQuick
import Tessarune.Controls
import Tessarune.Views

// One section of the home screen: a header over a strip of cards, or over all of them as tiles.
Column {
    id: browser

    required property HBrowserPresenter presenter
    // What the scrolling column shows of the section: its top is negative while the section lies further down.
    required property real sightTop
    required property real sightHeight

    objectName: presenter.section.mode
    spacing: Theme.gapTiny

    HBrowserHeader {
        width: browser.width
        presenter: browser.presenter
        strip: strip
    }

    Item {
        id: body

        width: browser.width
        height: Math.max(browser.presenter.showsAll ? tiles.height : strip.height, notice.visible ? 72 : 0)

        HBrowserStrip {
            id: strip

            width: body.width
            visible: !browser.presenter.showsAll
            presenter: browser.presenter
            nearSight: browser.sightTop < body.y + height && browser.sightTop + browser.sightHeight > 0
        }
        HBrowserTiles {
            id: tiles

            width: body.width
            visible: browser.presenter.showsAll
            presenter: browser.presenter
            sightTop: browser.sightTop - body.y
            sightHeight: browser.sightHeight
        }
        Rectangle {
            id: notice

            objectName: "lbl_empty"
            anchors.fill: body
            anchors.bottomMargin: 2 * browser.presenter.thumbGap
            visible: browser.presenter.strip.count === 0
            radius: Theme.radiusMedium
            color: Theme.sunken

            Paragraph {
                anchors.fill: notice
                anchors.leftMargin: Theme.gap
                anchors.rightMargin: Theme.gap
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textFaint
                text: browser.presenter.empty ? qsTrId(browser.presenter.section.emptyKey) : qsTrId("browser_no_match")
            }
        }
    }
}
