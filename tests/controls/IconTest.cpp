/*
 * Checks the drawn icons at two levels: first the drawings themselves, rendered straight to images
 * and compared with a table of names and proportions, then the Icon and PlayingIcon items in a QML
 * scene. Scene tests read single pixels from the grabbed window or watch the step of the
 * animation. The last test asserts nothing about the icons and produces a sheet of all drawings to
 * look at.
 */
#include "skins/Drawings.h"
#include "support/quick/QmlScene.h"

namespace tessarune::test {
namespace {

TEST(Icons, AllDrawSomethingInsideTheirViewBox) {
    WarningTrap warnings;
    const QStringList names = drawings::iconNames();
    ASSERT_GE(names.size(), 80);
    for (const QString& name : names) {
        // Each drawing is enlarged to fit 480 by 480 in its own proportions, so a 322x45.6465 view
        // box gives an image of 480 by 68.
        const QSize size = drawings::viewBox(name).scaled(480, 480, Qt::KeepAspectRatio).toSize();
        const QImage image = drawings::render(name, size);
        int inked = 0;
        int onTheEdge = 0;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const bool ink = qAlpha(image.pixel(x, y)) > 128;
                inked += ink;
                // Ink in the outermost ring of pixels counts as touching the edge: the rectangle
                // shrunk by one on each side leaves just that ring out.
                onTheEdge += ink && !image.rect().adjusted(1, 1, -1, -1).contains(x, y);
            }
        }
        EXPECT_GT(inked, 1000) << qPrintable(name);
        // This drawing is exempt from the edge check but must still show enough ink.
        if (name != "minilogosorvane") {
            EXPECT_EQ(onTheEdge, 0) << qPrintable(name) << " is cut by its view box";
        }
    }
}

TEST(Icons, HaveTheirNamesAndViewBoxes) {
    // The screens place them by these names, and lay them out in these proportions, whatever size a name tells.
    constexpr auto ICONS = R"(
    ajoutcontenu37x37 37x37  ajoutcontenuorange37x37 37x37  ambiances 32x36  barcode 128x128
    btn_ajouter_plus20x20 20x20  btnbas25px 25x25  btnblacklist25x25 25x25  btnblacklist25x25off 25x25
    btnhaut25px 25x25  calendrier 28x28  communication 28x28  copyuser108x134 108x134  createplaylist24x24 24x24
    dupliquer30x30 30x30  duplicate15x19 15x19  editpencil24x24 24x24  favoris28x28 46x46  favoris28x28_off 46x46
    filter25px 25x25  folder14x14 14x14  genererambiance 46x46  ico_accueil 30x30  ico_add 595.281x596.093
    ico_amb_edit46x46 46x46  ico_annonce_volume 31x28  ico_close 30x30  ico_close_grey 595.281x596.093
    ico_communication 28x28  ico_del 595.281x598.946  ico_eye_off 595.281x500.363  ico_eye_on 595.281x499.51
    ico_filtre_az 30x16  ico_filtre_heures 15.3755x16  ico_filtres_off 595.281x594  ico_filtres_on 595.281x595
    ico_genres 30x30  ico_help 595.281x596.093  ico_lock_closed 595.281x722.43  ico_ruzizi_continu 31x22.7041
    ico_play 30x30  ico_playlist 40x40  ico_programmation 28x28  ico_settings 30x30  ico_shuffleon 31x22.7041
    ico_sound 28x28  ico_soundmute 28x28  ico_suggestions 30x30  icopower21x22 21x22  infos18x18 18x18
    infosection 40x40  listemessages46x46 46x46  mail54x47 54x47  minilogosorvane 322x45.6465  miniplay25x25 25x25
    nextbtn75x86 75x86  nextpage 30x30  nextplay2 40x40  offline124x124 124x124  Parcourir60x60 60x60
    password 100x100  pausebutton2 46x46  phone54x47 54x47  play75x86 75x86  playbutton 46x46  playbutton2 46x46
    prevbtn75x86 75x86  previouspage 30x30  previousplay2 40x40  search 21x21  settinggroup14x14 14x14
    settings 26x26  support 26x26  tobrowser21x21 24x24  top100_91x38 91x38  trash21x21 18x20  uploadico30x30 30x30
    uploadimageiconne62x48 62x48  volon 28x28  volsettings 16x15  warning 32x28)";
    const QStringList known = drawings::iconNames();
    // simplified() turns line breaks and double spaces into single ones, so names and sizes
    // alternate strictly and the loop can step by two.
    const QStringList words = QString(ICONS).simplified().split(' ');
    // Guards the pairs: a lost word would shift every name after it onto a size. An icon absent
    // from this table is not noticed, as the test only looks up the names listed.
    ASSERT_EQ(words.size(), 2 * 80);
    for (qsizetype at = 0; at < words.size(); at += 2) {
        const QString& name = words[at];
        const QStringList sides = words[at + 1].split('x');
        ASSERT_TRUE(known.contains(name)) << qPrintable(name);
        EXPECT_EQ(drawings::viewBox(name), QSizeF(sides[0].toDouble(), sides[1].toDouble())) << qPrintable(name);
    }
}

TEST(Icons, FollowTheirNameColourAndSize) {
    QmlScene scene(R"(Item { Icon { id: icon; name: "favoris28x28"; size: 40 } })", {100, 100});
    const auto colourAt = [&](int x, int y) { return scene.window().grabWindow().pixelColor(x, y); };
    const QColor ground = scene.window().color();
    // At size 40 the point (20, 20) is the middle of the icon. At size 100 the middle moves to
    // (50, 50), and (20, 20) falls outside the shape, where the window's own colour shows.
    EXPECT_EQ(colourAt(20, 20), QColor("#FFB400"));

    scene.evaluate("icon.color = 'red'; icon.size = 100");
    EXPECT_EQ(colourAt(50, 50), QColor("red"));
    EXPECT_EQ(colourAt(20, 20), ground);

    scene.evaluate("icon.color = undefined");
    EXPECT_EQ(colourAt(50, 50), QColor("#FFB400"));

    // The warning must be allowed before the name changes, since the unknown name triggers it at
    // once.
    scene.warnings().allow("no icon named \"misspelt\"");
    scene.evaluate("icon.name = 'misspelt'");
    EXPECT_EQ(colourAt(50, 50), ground);

    scene.evaluate("icon.name = 'minilogosorvane'; icon.size = 20");
    // The width follows the view box: 20 * 322 / 45.6465 is about 141.1, rounded up to 142.
    EXPECT_EQ(scene.evaluate("icon.width"), 142);
}

TEST(Icons, ThePlayingIconMovesOnlyWhileItCanBeSeen) {
    QmlScene scene("Item { Item { id: row; PlayingIcon { id: icon } } }");
    scene.evaluate("Theme.animated = true");
    EXPECT_TRUE(waitUntil([&] { return scene.evaluate("icon.step").toInt() > 1; }));

    // The icon's parent is hidden, not the icon, so the animation has to heed whether it can
    // really be seen.
    scene.evaluate("row.visible = false");
    EXPECT_EQ(scene.evaluate("icon.moving"), false);
}

TEST(Icons, APacedPlayingIconStepsAtItsBeatAlone) {
    QmlScene scene("Item { PlayingIcon { id: icon; paced: true } }");
    scene.evaluate("Theme.animated = true");
    // Animation is on, yet a paced icon must stay at its first step for the whole wait; only
    // "beat" moves it, by 1.6 steps for a beat of 1.
    EXPECT_FALSE(waitUntil([&] { return scene.evaluate("icon.step").toDouble() > 0; }, 400ms));

    scene.evaluate("icon.beat = 1");
    EXPECT_DOUBLE_EQ(scene.evaluate("icon.step").toDouble(), 1.6);
}

TEST(Icons, Sheet) {
    // Entries are 160 by 112, so inside margins of 16 the window of 1792 by 1264 holds 11 columns
    // and 11 rows, 121 entries in all. More would run off the sheet. Wide drawings are capped at
    // 144 to stay in their cell, and the small copy is shown for square ones only, as a wide one
    // would lie under it.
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
