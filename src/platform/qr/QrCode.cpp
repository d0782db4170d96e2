#include "platform/qr/QrCode.h"

#include <qrencode.h>

#include <memory>

namespace tessarune {

QrCode QrCode::encode(const QByteArray& text) {
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> encoded(
        QRcode_encodeString8bit(text.constData(), 0, QR_ECLEVEL_M), &QRcode_free);
    QrCode code;
    if (!encoded)
        return code;
    code.size_ = encoded->width;
    code.dark_.resize(code.size_ * code.size_);
    // The lowest bit of each byte tells a dark module; the others describe how the encoder placed it.
    for (qsizetype module = 0; module < code.dark_.size(); ++module)
        code.dark_[module] = (encoded->data[module] & 1) != 0;
    return code;
}

} // namespace tessarune
