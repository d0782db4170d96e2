#include "skins/Icon.h"

#include "skins/Drawings.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace tessarune {
namespace {

/// From this proportion on, a drawing would be too small to read in a square.
constexpr qreal WIDE = 2;

} // namespace

Icon::Icon(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &Icon::drawingChanged, this, &Icon::adoptDrawing);
}

void Icon::resetColor() {
    color_ = QColor();
    emit drawingChanged();
}

void Icon::componentComplete() {
    QQuickItem::componentComplete();
    adoptDrawing();
}

void Icon::adoptDrawing() {
    if (!isComponentComplete())
        return;
    const QSizeF box = name_.isEmpty() ? QSizeF() : drawings::viewBox(name_);
    const qreal proportion = box.isEmpty() ? 1 : box.width() / box.height();
    setImplicitSize(proportion >= WIDE ? std::ceil(size_ * proportion) : size_, size_);
    polish();
}

void Icon::geometryChange(const QRectF& geometry, const QRectF& old) {
    QQuickItem::geometryChange(geometry, old);
    if (geometry.size() != old.size())
        polish();
}

void Icon::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemDevicePixelRatioHasChanged || change == ItemSceneChange || change == ItemVisibleHasChanged)
        polish();
}

void Icon::updatePolish() {
    if (!isVisible())
        return;
    const qreal ratio = window()->effectiveDevicePixelRatio();
    const QSizeF room = boundingRect().size() * ratio;
    const QSize pixels =
        name_.isEmpty() ? QSize() : drawings::viewBox(name_).scaled(room, Qt::KeepAspectRatio).toSize();
    if (pixels != imagePixels_ || name_ != imageName_ || color_ != imageColor_) {
        const QImage image = name_.isEmpty() ? QImage() : drawings::render(name_, pixels, color_);
        imageIsNew_ |= image.cacheKey() != image_.cacheKey();
        image_ = image;
        imagePixels_ = pixels;
        imageName_ = name_;
        imageColor_ = color_;
    }

    // On whole pixels, or the strokes blur.
    const QSize margin = ((room - image_.size()) / 2).toSize();
    place_ = QRectF(QPointF(margin.width(), margin.height()) / ratio, QSizeF(image_.size()) / ratio);
    update();
}

QSGNode* Icon::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (image_.isNull()) {
        delete old;
        return nullptr;
    }
    auto* node = old ? static_cast<QSGImageNode*>(old) : window()->createImageNode();
    if (std::exchange(imageIsNew_, false) || !old) {
        node->setOwnsTexture(true);
        node->setTexture(window()->createTextureFromImage(image_, QQuickWindow::TextureCanUseAtlas));
        node->setSourceRect(image_.rect());
        node->setFiltering(QSGTexture::Linear);
    }
    node->setRect(place_);
    return node;
}

} // namespace tessarune
