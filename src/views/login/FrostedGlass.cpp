#include "views/login/FrostedGlass.h"

#include "skins/Drawings.h"

#include <QPainter>

namespace tessarune {
namespace {

/// Shrinks the picture to a thumbnail, then doubles it step by step: each smooth doubling rounds the blur a little
/// more.
QImage blurred(const QImage& picture) {
    QImage blur = picture.scaledToWidth(56, Qt::SmoothTransformation);
    for (int step = 0; step < 3; ++step)
        blur = blur.scaled(blur.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return blur;
}

} // namespace

void FrostedGlass::setBehind(QQuickItem* icon) {
    behind_ = icon;
    const QString name = icon->property("name").toString();
    frost(drawings::render(name, (drawings::viewBox(name) / 4).toSize()));
    emit behindChanged();
}

void FrostedGlass::frost(const QVariant& window) {
    blurred_ = blurred(window.value<QImage>());
    update();
}

void FrostedGlass::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(behind_ ? mapRectFromItem(behind_, behind_->boundingRect()) : boundingRect(), blurred_);
}

void FrostedGlass::geometryChange(const QRectF& geometry, const QRectF& former) {
    QQuickPaintedItem::geometryChange(geometry, former);
    update();
}

} // namespace tessarune
