/*
 * Tests how a shop gives the player its own look: uploading and deleting logos, setting up the
 * standby screen and picking colours. Pictures are generated into the device's documents folder
 * and chosen through the file picker, while the service's answers are replaced where an upload or
 * deletion has to fail or wait. Outcomes are read from pixels of the rendered window, from the
 * stored configuration and from the event that announces a changed logo. The last test calls the
 * colour and placement rules directly, without opening a screen.
 */
#include "views/settings/SettingsScreen.h"

#include "controllers/LocalStores.h"
#include "support/Files.h"
#include "views/popups/settings/color/ColorRules.h"

#include <QBuffer>
#include <QGuiApplication>

namespace tessarune::test {
namespace {

constexpr char UPLOAD[] = "medias/perso_clients/upload_perso.php";
constexpr char DELETE[] = "medias/perso_clients/delete_perso.php";
constexpr int MEBIBYTE = 1024 * 1024;

class Branding : public SettingsScreen {
protected:
    /// A picture of one colour in the device's documents, padded to `size` bytes.
    void givePicture(const QString& name, const QColor& color, int size = 0) {
        QImage picture(320, 160, QImage::Format_RGB32);
        picture.fill(color);
        QBuffer file;
        picture.save(&file, name.endsWith("png") ? "PNG" : "JPEG", 100);
        // Zero bytes after the picture bring the file to the wanted size, and the picture is still
        // read. A file already longer than `size` is left whole.
        writeFile(shop.device().runtime.documents + '/' + name, file.data().leftJustified(size, '\0'));
    }
    void upload(const char* tile, const QString& name) {
        screen().tap(tile);
        screen().tap(withText(name));
        screen().tap("bp_choose");
    }
    QColor colorAt(const Target& target) {
        const QQuickItem& item = screen().item(target);
        // Takes the pixel at the item's centre from a grab of the whole window, so anything drawn
        // over the item counts too.
        return screen().window().grabWindow().pixel(item.mapToScene(item.boundingRect().center()).toPoint());
    }
    bool showsPicture(const char* name) { return screen().property(name, "ready").toBool(); }
    Value look(const char* key) const { return shop.device().stores.open(LocalStores::CONFIG).value(key); }
    void openPicker(const char* name) { screen().tap(named("grp_color").in(name)); }
    QColor previewed() { return screen().property("preview", "color").value<QColor>(); }
};

MATCHER_P(IsNear, wanted, "") {
    const QColor other(wanted);
    *result_listener << arg.name().toStdString();
    // The largest difference in one channel may be 8 at most, which allows for JPEG rounding: (8,
    // 247, 0) still passes for pure green (0, 255, 0).
    return std::max({abs(arg.red() - other.red()), abs(arg.green() - other.green()), abs(arg.blue() - other.blue())}) <
           9;
}

TEST_F(Branding, LogosAreUploadedAndDeleted) {
    givePicture("logo.jpg", Qt::green, MEBIBYTE);
    // One byte above the accepted size, while "logo.jpg" lies exactly on it and must go through.
    givePicture("heavy.jpg", Qt::green, MEBIBYTE + 1);
    givePicture("night.png", Qt::blue);
    openHome();
    openSettings();
    Recorded changed(core(), RadioEvents::PERSO_LOGO_CHANGED);

    upload("grp_logo", "heavy.jpg");
    expectAlert(qtTrId("up_err_max_size"));
    screen().tap("grp_logo_veille");
    // The standby logo's picker leaves the JPEG out, though it offers the PNG chosen below.
    EXPECT_FALSE(screen().shows(withText("logo.jpg")));
    screen().tap(named("bp_cancel").in("PopFilePicker"));
    upload("grp_logo_veille", "night.png");
    EXPECT_THAT(colorAt("bmp_perso_logo_veille"), IsNear(Qt::blue));
    upload("grp_logo", "logo.jpg");
    EXPECT_THAT(colorAt("bmp_perso_logo"), IsNear(Qt::green));

    screen().tap(named("bp_delete").in("grp_logo_veille"));
    // The delete button lies within the tile, and its tap must not also count as a tap on the
    // tile, which would open the picker.
    EXPECT_FALSE(screen().shows("PopFilePicker"));
    EXPECT_FALSE(showsPicture("bmp_perso_logo_veille") || showsPicture("bmp_see_logo"));
    EXPECT_TRUE(showsPicture("bmp_perso_logo"));
    // Two uploads and one deletion. The file that was too large announces nothing.
    EXPECT_EQ(changed.count(), 3);
    EXPECT_THAT(shop.takeAlerts(), testing::IsEmpty());

    screen().tap("bp_cancel");
    EXPECT_THAT(colorAt("logo"), IsNear(Qt::green));
}

TEST_F(Branding, EveryEndOfAnUploadFreesTheSlotAndLeavingDoesNotCutItShort) {
    givePicture("logo.jpg", Qt::green);
    openHome();
    openSettings();
    Recorded changed(core(), RadioEvents::PERSO_LOGO_CHANGED);

    // Three ways to fail follow: an answer that is not JSON, JSON without a code, and an HTTP
    // error. Each next upload can start only if the one before has freed the slot.
    shop.service.serve(UPLOAD, "<html>Fatal error</html>");
    upload("grp_logo", "logo.jpg");
    expectAlert("Erreur ");
    shop.service.serve(UPLOAD, R"({"size":1})");
    upload("grp_logo", "logo.jpg");
    expectAlert("Unknow upload error");
    shop.service.failPath(UPLOAD, 500);
    upload("grp_logo", "logo.jpg");
    EXPECT_EQ(shop.takeAlerts().size(), 1);
    EXPECT_FALSE(screen().shows("pbar_logo"));

    shop.service.serve(DELETE, R"({"code":"ERR"})");
    screen().tap(named("bp_delete").in("grp_logo_veille"));
    expectAlert("Error on delete");
    EXPECT_FALSE(showsPicture("bmp_perso_logo_veille"));
    EXPECT_EQ(changed.count(), 0);

    // The good answer is prepared but held back, which keeps the upload running while the test
    // taps about.
    shop.service.serve(UPLOAD, R"({"code":"OK"})");
    shop.service.stallPath(UPLOAD);
    shop.clock.setPatience(100ms);
    upload("grp_logo", "logo.jpg");
    EXPECT_TRUE(screen().shows("pbar_logo"));
    // While one logo is on its way, the other tile opens no picker.
    screen().tap("grp_logo_veille");
    EXPECT_FALSE(screen().shows("PopFilePicker"));
    screen().tap("bp_cancel");
    // The answer arrives after the settings were left, and the change is still announced, once.
    releaseService();
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(Branding, TheStandbyLookIsStoredAndShownAgain) {
    givePicture("Vitrine/a.jpg", Qt::red);
    openHome();
    openSettings();
    EXPECT_EQ(look("inactive_position"), Value(0.5));
    EXPECT_EQ(look("inactive_cp_font"), Value(0xFFFFFF));
    EXPECT_EQ(screen().texts("see_block"), QStringList({"10:20", "02/03/2026"}));

    screen().tap("grp_perso_bg_folder");
    screen().tap(withText("Vitrine"));
    screen().tap("bp_choose");
    portray("PopUpParams_standby");
    screen().tap("vsl_inactive_position", {0.5, 0.01});
    screen().drag("hsl_alpha_color", {400, 0});
    screen().tap("cb_inactive_date_en");
    openPicker("cp_bg");
    screen().fill("ti_color", "204060");
    screen().tap("bp_valide");
    // A tap near the top and a drag beyond the end are stored as the exact limits, 0 and 1.
    EXPECT_EQ(look("inactive_position"), Value(0));
    EXPECT_EQ(look("inactive_alpha_color"), Value(1));
    EXPECT_EQ(look("inactive_cp_bg"), Value(0x204060));
    EXPECT_EQ(look("perso_bg_folder"), Value(shop.device().runtime.documents + "/Vitrine"));

    relaunch();
    openSettings();
    screen().tap(named("bp_delete").in("grp_perso_bg_folder"));
    EXPECT_FALSE(screen().shows("PopFilePicker"));
    EXPECT_TRUE(look("perso_bg_folder").isNone());
    EXPECT_FALSE(isTicked("cb_inactive_date_en") || look("inactive_date_en").isTruthy() || screen().shows("see_date"));
    EXPECT_EQ(screen().item("see_block").y(), 0);
    // With the alpha at 1 the overlay is opaque, so its pixel must equal the chosen colour without
    // any tolerance.
    EXPECT_EQ(colorAt("see_overlay_color"), QColor(0x204060));

    // The standby screen wears it.
    screen().tap("bp_cancel");
    // Just over a minute without a touch brings up the standby screen.
    shop.clock.advance(62s);
    ASSERT_TRUE(screen().shows("PopInactive"));
    EXPECT_EQ(screen().item("grp_band").y(), 0);
    EXPECT_EQ(screen().item("grp_band").property("color"), QColor(0x204060));
    EXPECT_FALSE(screen().shows("grp_date"));
}

TEST_F(Branding, AColourIsPickedInFiveWays) {
    openHome();
    openSettings();
    // Reads the stored colour, in contrast to previewed(), which reads the pop-up. Comparing them
    // shows when a choice is taken over.
    const auto picked = [this] { return QColor(QRgb(look("inactive_cp_font").toInt())); };

    openPicker("cp_font");
    EXPECT_EQ(screen().text("ti_color"), "FFFFFF #");
    // Letters are raised to capitals and the seventh character is dropped, which leaves FFB400.
    screen().fill("ti_color", "ffb4007");
    EXPECT_EQ(screen().property("ti_color", "text"), "FFB400");
    EXPECT_EQ(previewed(), QColor(0xFFB400));
    // Typing changes the preview alone; the stored colour stays white until Return.
    EXPECT_EQ(picked(), Qt::white);
    screen().screenshotInAllLanguages("CustomColorPicker");
    screen().pressKey(Qt::Key_Return);
    EXPECT_EQ(picked(), QColor(0xFFB400));

    for (const auto& [swatch, color] : {std::pair("grp_black", Qt::black), {"grp_white", Qt::white}}) {
        openPicker("cp_font");
        screen().hover(swatch);
        EXPECT_EQ(previewed(), color);
        screen().tap(swatch);
        EXPECT_EQ(picked(), color);
    }

    openPicker("cp_font");
    const QPointF spot(0.6, 0.3);
    const QQuickItem& spectrum = screen().item("grp");
    // The pixel is read before the tap, while the spectrum is still on screen to compare with.
    const QColor drawn = screen().window().grabWindow().pixel(
        spectrum.mapToScene({spot.x() * spectrum.width(), spot.y() * spectrum.height()}).toPoint());
    screen().tap("grp", spot);
    EXPECT_THAT(picked(), IsNear(drawn));

    // A tap beside the pop-up only closes it; with the eyedropper it takes the colour there, and presses nothing.
    const QPoint onSave = screen().item("bp_save").mapToScene({12, 22}).toPoint();
    openPicker("cp_font");
    screen().tapAt(onSave);
    EXPECT_FALSE(screen().shows("colorPopup"));
    EXPECT_THAT(picked(), IsNear(drawn));
    openPicker("cp_font");
    screen().tap("bp_pipette");
    EXPECT_TRUE(core().isPipetteEnabled && QGuiApplication::overrideCursor());
    screen().tapAt(onSave);
    EXPECT_EQ(picked(), QColor(0xFFB400));
    EXPECT_FALSE(core().isPipetteEnabled || QGuiApplication::overrideCursor());
    // The other colour setting is untouched, and the settings are still open because the tap did
    // not reach the save button under it.
    EXPECT_EQ(look("inactive_cp_bg"), Value(0));
    EXPECT_TRUE(isOpen());
}

TEST(ColorRules, ReadHexadecimalAndPlaceThePopUp) {
    using namespace ColorRules;
    // Leading zeros are left out: pure blue is "FF" and black is "0".
    EXPECT_EQ(hexOf(QColor(0x0000FF)), "FF");
    EXPECT_EQ(hexOf(Qt::black), "0");
    // Reading stops at the first character that is not hexadecimal, so "1FZ3" gives 1F, and "#FFF"
    // gives 0, which is black.
    EXPECT_EQ(colorOfHex("1FZ3"), QColor(0x1F));
    EXPECT_EQ(colorOfHex("#FFF"), Qt::black);
    // The pop-up goes above its button if its height of 220 fits there. At y 219 it does not, so
    // it opens below, at 219 + 44 = 263; at y 220 it fits and starts at 0. Sideways it is kept in
    // the window: 1024 - 300 = 724 instead of 900.
    EXPECT_EQ(popUpPlace({900, 219, 100, 44}, {300, 220}, {1024, 600}), QPointF(724, 263));
    EXPECT_EQ(popUpPlace({100, 220, 100, 44}, {300, 220}, {1024, 600}), QPointF(100, 0));
}

} // namespace
} // namespace tessarune::test
