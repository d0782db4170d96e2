/*
 * Compares the link that a QR code carries when decoded from a picture of the window with one
 * whose password is escaped by hand, so drawing and escaping are both put to the test. The fixture
 * stores the password before the home screen opens, because the login and the link must agree on
 * it.
 */
#include "views/settings/SettingsScreen.h"

#include "support/Paths.h"
#include "support/rig/RemoteApp.h"

#include <QImage>

#include <zbar.h>

namespace tessarune::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// What a phone's camera reads in a picture: the texts of the QR codes in it.
QStringList readQrCodes(const QImage& picture) {
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    QByteArray pixels;
    // Rows are copied one by one because QImage pads each to a multiple of four bytes, while Y800
    // expects width times height bytes: at 301 pixels, three stray bytes a row would skew the
    // code.
    for (int y = 0; y < grey.height(); ++y)
        pixels.append(reinterpret_cast<const char*>(grey.constScanLine(y)), grey.width());
    zbar::ImageScanner scanner;
    scanner.set_config(zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);
    // The image refers to these bytes without copying them, so pixels must live until the scan is
    // over.
    zbar::Image image(grey.width(), grey.height(), "Y800", pixels.constData(),
                      static_cast<unsigned long>(pixels.size()));
    scanner.scan(image);
    QStringList texts;
    for (auto symbol = image.symbol_begin(); symbol != image.symbol_end(); ++symbol)
        texts.append(QString::fromStdString(symbol->get_data()));
    return texts;
}

class RemoteQrCode : public SettingsScreen {
protected:
    /// Needs characters that the address must escape.
    static constexpr char PASSWORD[] = "d&m o%é";

    RemoteQrCode() { shop.service.setAccount({{"CCC_PASS", PASSWORD}}); }

    QString link(const QString& locale) const {
        // An unescaped & would end the password after its first letter; é takes two escapes, one
        // for each UTF-8 byte.
        return shop.settings.remoteUrl + "/tq_corvilex/?login=demo&pass=d%26m%20o%25%C3%A9&locale=" + locale;
    }
    int openWindows() { return int(screen().items("PopQRCode").size()); }
    QStringList shownCodes() {
        screen().settle();
        return readQrCodes(screen().window().grabWindow());
    }
};

TEST_F(RemoteQrCode, APhoneReadsTheAccountsLinkAndItsFirstCommandClosesTheWindow) {
    RemoteApp remote(shop);
    openHome(demo::DemoShop::LOGIN, PASSWORD);
    screen().tap("bp_qrcode");
    EXPECT_EQ(screen().text("lbl_info"), qtTrId("qrcode_info"));
    portray("PopQRCode");
    const QImage picture(buildPath("screenshots/en_US/PopQRCode.png"));
    EXPECT_THAT(readQrCodes(picture), ElementsAre(link("en_US")));
    // The largest modules that the window allows: a square as wide as it.
    const QQuickItem& code = screen().item("uic");
    EXPECT_EQ(code.width(), 300);
    EXPECT_EQ(code.height(), 300);
    EXPECT_EQ(code.width(), screen().item(named("box").in("PopQRCode")).width());

    screen().tap("bp_browser");
    EXPECT_THAT(shop.device().runtime.opened, ElementsAre(link("en_US")));
    EXPECT_EQ(openWindows(), 1) << "the window stays for the phone";
    EXPECT_THAT(shop.logged(PASSWORD), IsEmpty());
    // Catches the escaped password too, which the search for the plain one would miss.
    EXPECT_THAT(shop.logged("pass="), IsEmpty());

    // The rest of the screen stays usable: a second window, in the language of the moment.
    Texts::instance().setLocale("fr_FR");
    screen().tap("bp_qrcode");
    EXPECT_EQ(openWindows(), 2);
    // The grab covers the whole screen, where the first window's code may still be readable.
    EXPECT_THAT(shownCodes(), testing::Contains(link("fr_FR")));

    remote.send(R"({"cmd":"pause","k1":"wrong"})");
    remote.send("not a command");
    EXPECT_EQ(openWindows(), 2);
    shop.clock.advance(1s); // the wrong key holds every command back for a second
    // One accepted command closes both windows and is still carried out.
    remote.command("pause");
    EXPECT_EQ(openWindows(), 0);
    EXPECT_FALSE(shop.player().isPlaying());
    Texts::instance().setLocale("en_US");
}

TEST_F(RemoteQrCode, WithTheRemoteControlOffItSaysHowToSwitchItOn) {
    shop.service.setAccount({{"CCC_MQTT_EN", "0"}});
    openHome(demo::DemoShop::LOGIN, PASSWORD);
    screen().tap("bp_qrcode");
    EXPECT_EQ(screen().text("lbl_info"), qtTrId("qrcode_info3"));
    EXPECT_THAT(shownCodes(), ElementsAre(link("en_US")));
    portray("PopQRCode_off");
    screen().tap("grp_close");
    EXPECT_EQ(openWindows(), 0);
}

} // namespace
} // namespace tessarune::test
