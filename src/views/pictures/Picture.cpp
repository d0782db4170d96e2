/*
 * Changes to the source, the cut, the size or the visibility ask for a polish, where updatePolish
 * works out the cut and gets the image from the loader's cache or by a load. The image arrives in
 * show, which marks it new, and updatePaintNode turns it into a texture at the next frame. The
 * loader holds its jobs weakly, so request_ is what keeps a load alive.
 */
#include "views/pictures/Picture.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace tessarune {

Picture::Picture(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &Picture::cutChanged, this, &Picture::polish);
}

void Picture::setSource(const QString& source) {
    if (source == source_)
        return;
    source_ = source;
    restart();
    emit sourceChanged();
}

void Picture::reload() {
    // Without this, the polish could find the same picture in the cache again.
    if (!source_.isEmpty())
        PictureLoader::instance().forget(source_);
    restart();
}

void Picture::restart() {
    request_.reset();
    // Another source at the same size has an equal cut, which updatePolish would skip if asked_
    // were kept.
    asked_ = {};
    show({});
    polish();
}

// Loading waits for the polish, by when the layout has settled and every property has its value.
void Picture::updatePolish() {
    const qreal ratio = window()->effectiveDevicePixelRatio();
    // At a ratio of 1.5, an item of 300 x 170 with a radius of 8 asks for 450 x 255 and 12.
    const PictureCut cut{(size() * ratio).toSize(), crop_, qRound(radius_ * ratio)};
    if (source_.isEmpty() || !isVisible() || cut.size.isEmpty() || cut == asked_)
        return;
    asked_ = cut;
    // Dropping the former request keeps a late image of the old cut from replacing the new one.
    request_.reset();

    PictureLoader& loader = PictureLoader::instance();
    if (const QImage cached = loader.cached(source_, cut); !cached.isNull())
        return show(cached);
    request_ = loader.load(source_, cut, [this](const QImage& image, int httpStatus) {
        request_.reset();
        show(image);
        if (image.isNull())
            emit failed(httpStatus);
    });
}

void Picture::geometryChange(const QRectF& geometry, const QRectF& former) {
    QQuickItem::geometryChange(geometry, former);
    if (geometry.size() != former.size()) {
        polish();
        // The present image is fitted to the new size at once, until the new cut arrives.
        update();
    }
}

void Picture::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // A picture that failed, perhaps for want of a network, is tried again each time it comes back on screen.
    if (change == ItemVisibleHasChanged && !isReady() && !request_)
        asked_ = {};
    if (change == ItemVisibleHasChanged || change == ItemDevicePixelRatioHasChanged || change == ItemSceneChange)
        polish();
}

void Picture::show(const QImage& image) {
    const bool wasReady = isReady();
    image_ = image;
    imageIsNew_ = true;
    update();
    if (isReady() != wasReady)
        emit readyChanged();
}

QSGNode* Picture::updatePaintNode(QSGNode* former, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGImageNode*>(former);
    // A new image needs a new node, while a mere resize reuses the old one. As image_ changes in
    // show alone, which sets the flag, the former node is already deleted when a null image
    // returns nullptr below.
    if (std::exchange(imageIsNew_, false))
        delete std::exchange(node, nullptr);
    if (image_.isNull())
        return nullptr;
    if (!node) {
        node = window()->createImageNode();
        node->setTexture(window()->createTextureFromImage(image_, QQuickWindow::TextureCanUseAtlas));
        node->setOwnsTexture(true);
        node->setSourceRect(image_.rect());
        node->setFiltering(QSGTexture::Linear);
    }
    // A cropped image already has the item's shape. Otherwise an image of 200 x 100 in an item of
    // 300 x 300 shows at 300 x 150, with its corner at 0, 75.
    const QSizeF shown = crop_ ? size() : QSizeF(image_.size()).scaled(size(), Qt::KeepAspectRatio);
    const QPointF corner(qRound((width() - shown.width()) / 2), qRound((height() - shown.height()) / 2));
    node->setRect({corner, shown});
    return node;
}

} // namespace tessarune
