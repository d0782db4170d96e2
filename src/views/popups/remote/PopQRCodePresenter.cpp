#include "views/popups/remote/PopQRCodePresenter.h"

#include "controllers/Engine.h"
#include "controllers/MQTTControl.h"
#include "controllers/RadioCore.h"
#include "events/RadioEvents.h"
#include "models/CCConfig.h"
#include "platform/Platform.h"
#include "platform/qr/QrCode.h"
#include "platform/runtime/Runtime.h"
#include "platform/settings/Settings.h"
#include "platform/texts/Texts.h"

#include <QUrl>

namespace tessarune {
namespace {

QString encoded(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QImage pictureOf(const QrCode& code) {
    QImage picture(code.size(), code.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < code.size(); ++y) {
        for (int x = 0; x < code.size(); ++x)
            picture.setPixel(x, y, code.isDark(x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    }
    return picture;
}

} // namespace

PopQRCodePresenter::PopQRCodePresenter(const ViewContext& context)
    : WindowPresenter(context), remoteControlOn_(core().cconfig && core().cconfig->mqtt_en) {
    code_ = pictureOf(QrCode::encode(link().toUtf8()));
    listen(engine().remoteControl(), RadioEvents::MQTT_MSG_IN, [this] { close(); });
}

QString PopQRCodePresenter::link() const {
    const CCConfig empty;
    const CCConfig& account = core().cconfig ? *core().cconfig : empty;
    const QString locale = platform().texts.locale();
    return platform().settings.remoteUrl + "/tq_corvilex/?login=" + encoded(account.login) +
           "&pass=" + encoded(account.pass) + "&locale=" + encoded(locale.isEmpty() ? "en_US" : locale);
}

void PopQRCodePresenter::openInBrowser() const {
    platform().runtime.openAddress(link());
}

} // namespace tessarune
