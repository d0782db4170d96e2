#include "skins/Drawings.h"

#include <QCache>
#include <QDir>
#include <QPainter>
#include <QSvgRenderer>

namespace tessarune::drawings {
namespace {

const QString ICONS = ":/icons/";
const QString PICTURES = ":/pictures/";
/// Room for a thousand row icons. A full-screen picture exceeds it, and so does not push them out.
constexpr qsizetype CACHE_BYTES = 3 << 20;

QStringList namesIn(const QString& folder) {
    QStringList names;
    for (const QFileInfo& file : QDir(folder).entryInfoList({"*.svg"}))
        names.append(file.completeBaseName());
    return names;
}

QByteArray sourceOf(const QString& name) {
    for (const QString& folder : {ICONS, PICTURES}) {
        if (QFile file(folder + name + ".svg"); file.open(QIODevice::ReadOnly))
            return file.readAll();
    }
    return {};
}

QImage paint(QByteArray source, const QSize& pixels, const QColor& color) {
    if (color.isValid())
        source.replace("currentColor", color.name().toLatin1());
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(source).render(&painter);
    if (color.isValid() && color.alpha() < 255) {
        // Dimmed as a whole: translucent strokes would show where they cross.
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.fillRect(image.rect(), color);
    }
    painter.end();
    return image;
}

} // namespace

QStringList iconNames() {
    return namesIn(ICONS);
}

QStringList pictureNames() {
    return namesIn(PICTURES);
}

QSizeF viewBox(const QString& name) {
    static QHash<QString, QSizeF> known;
    auto found = known.constFind(name);
    if (found == known.cend()) {
        const QByteArray source = sourceOf(name);
        if (source.isEmpty())
            qWarning("There is no icon named \"%s\"", qUtf8Printable(name));
        found = known.insert(name, source.isEmpty() ? QSizeF() : QSvgRenderer(source).viewBoxF().size());
    }
    return *found;
}

QImage render(const QString& name, const QSize& pixels, const QColor& color) {
    if (pixels.isEmpty() || viewBox(name).isEmpty())
        return {};

    static QCache<QString, QImage> rendered(CACHE_BYTES);
    const QString key = QStringLiteral("%1 %2 %3 %4")
                            .arg(name, QString::number(pixels.width()), QString::number(pixels.height()),
                                 color.isValid() ? color.name(QColor::HexArgb) : QString());
    if (const QImage* image = rendered.object(key))
        return *image;
    const QImage image = paint(sourceOf(name), pixels, color);
    rendered.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

} // namespace tessarune::drawings
