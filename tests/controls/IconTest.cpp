#include "skins/Drawings.h"
#include "support/quick/QmlScene.h"

namespace tessarune::test {
namespace {

TEST(Icons, AllDrawSomethingInsideTheirViewBox) {
    WarningTrap warnings;
    const QStringList names = drawings::iconNames();
    ASSERT_GE(names.size(), 80);
    for (const QString& name : names) {
        const QSize size = drawings::viewBox(name).scaled(480, 480, Qt::KeepAspectRatio).toSize();
        const QImage image = drawings::render(name, size);
        int inked = 0;
        int onTheEdge = 0;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const bool ink = qAlpha(image.pixel(x, y)) > 128;
                inked += ink;
                onTheEdge += ink && !image.rect().adjusted(1, 1, -1, -1).contains(x, y);
            }
        }
        EXPECT_GT(inked, 1000) << qPrintable(name);
        if (name != "minilogosorvane") {
            EXPECT_EQ(onTheEdge, 0) << qPrintable(name) << " is cut by its view box";
        }
    }
}

TEST(Icons, FollowTheirNameColourAndSize) {
    QmlScene scene(R"(Item { Icon { id: icon; name: "favoris28x28"; size: 40 } })", {100, 100});
    const auto colourAt = [&](int x, int y) { return scene.window().grabWindow().pixelColor(x, y); };
    const QColor ground = scene.window().color();
    EXPECT_EQ(colourAt(20, 20), QColor("#FFB400"));

    scene.evaluate("icon.color = 'red'; icon.size = 100");
    EXPECT_EQ(colourAt(50, 50), QColor("red"));
    EXPECT_EQ(colourAt(20, 20), ground);

    scene.evaluate("icon.color = undefined");
    EXPECT_EQ(colourAt(50, 50), QColor("#FFB400"));

    scene.warnings().allow("no icon named \"misspelt\"");
    scene.evaluate("icon.name = 'misspelt'");
    EXPECT_EQ(colourAt(50, 50), ground);

    scene.evaluate("icon.name = 'minilogosorvane'; icon.size = 20");
    EXPECT_EQ(scene.evaluate("icon.width"), 142);
}

TEST(Icons, ThePlayingIconMovesOnlyWhileItCanBeSeen) {
    QmlScene scene("Item { Item { id: row; PlayingIcon { id: icon } } }");
    scene.evaluate("Theme.animated = true");
    EXPECT_TRUE(waitUntil([&] { return scene.evaluate("icon.step").toInt() > 1; }));

    scene.evaluate("row.visible = false");
    EXPECT_EQ(scene.evaluate("icon.moving"), false);
}

TEST(Icons, Sheet) {
    QmlScene scene(R"(Rectangle {
        id: sheet
        property var names
        color: Theme.panel
        component Entry: Item {
            property alias caption: label.text
            width: 160; height: 112
            Label { id: label; x: 8; y: 76; color: Theme.textMuted; font: Theme.captionFont }
        }
        Flow {
            anchors { fill: parent; margins: 16 }
            Repeater {
                model: sheet.names
                Entry {
                    caption: modelData
                    Icon { id: large; x: 8; y: 8; name: modelData; size: 64; width: Math.min(implicitWidth, 144) }
                    Icon { x: 88; y: 28; name: modelData; visible: large.width === large.height }
                }
            }
            Entry {
                caption: "PlayingIcon"
                PlayingIcon { x: 8; y: 8; size: 64 }
                PlayingIcon { x: 88; y: 28 }
                PlayingIcon { x: 120; y: 28; running: false }
            }
        }
    })",
                   {1792, 1264}, {{"names", drawings::iconNames() + drawings::pictureNames()}});
    scene.screenshot("Icons");
}

} // namespace
} // namespace tessarune::test
