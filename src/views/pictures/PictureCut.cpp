#include "views/pictures/PictureCut.h"

#include <QImageReader>
#include <QPainter>

namespace tessarune {
namespace {

/// JPEG scales while it decodes, so a camera's photograph costs little; PNG is first decoded whole.
qint64 mostPixels(const QByteArray& format) {
    return format == "jpeg" ? 120'000'000 : format == "png" ? 16'000'000 : 0;
}

QImage rounded(const QImage& picture, int radius) {
    QImage result(picture.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(picture);
    painter.drawRoundedRect(result.rect(), radius, radius);
    return result;
}

} // namespace

QImage decodePicture(QIODevice& file, const PictureCut& cut) {
    QImageReader reader(&file);
    const qint64 limit = mostPixels(reader.format());
    const QSize stored = limit > 0 ? reader.size() : QSize();
    if (stored.isEmpty() || qint64(stored.width()) * stored.height() > limit)
        return {};

    // The reader crops and scales the picture as it is stored, and only then stands it upright.
    reader.setAutoTransform(true);
    const bool onItsSide = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    const QSize place = onItsSide ? cut.size.transposed() : cut.size;
    if (cut.crop) {
        const QSize kept = place.scaled(stored, Qt::KeepAspectRatio).expandedTo({1, 1});
        reader.setClipRect({{(stored.width() - kept.width()) / 2, (stored.height() - kept.height()) / 2}, kept});
    }
    reader.setScaledSize(cut.crop ? place : stored.scaled(place, Qt::KeepAspectRatio).expandedTo({1, 1}));

    const QImage picture = reader.read();
    return picture.isNull() || cut.radius == 0 ? picture : rounded(picture, cut.radius);
}

} // namespace tessarune
