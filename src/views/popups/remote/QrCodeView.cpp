#include "views/popups/remote/QrCodeView.h"

#include <QPainter>

#include <algorithm>

namespace tessarune {

QrCodeView::QrCodeView(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(false);
    connect(this, &QrCodeView::imageChanged, this, [this] { update(); });
    connect(this, &QQuickItem::widthChanged, this, &QrCodeView::imageChanged);
    connect(this, &QQuickItem::heightChanged, this, &QrCodeView::imageChanged);
}

void QrCodeView::setImage(const QVariant& image) {
    image_ = image.value<QImage>();
    emit imageChanged();
}

int QrCodeView::moduleSize() const {
    if (image_.isNull())
        return 0;
    return static_cast<int>(std::min(width(), height())) / (image_.width() + 2 * QUIET_ZONE);
}

void QrCodeView::paint(QPainter* painter) {
    painter->fillRect(boundingRect(), Qt::white);
    const int module = moduleSize();
    if (module == 0)
        return;
    const int side = module * image_.width();
    const QPoint origin((static_cast<int>(width()) - side) / 2, (static_cast<int>(height()) - side) / 2);
    for (int y = 0; y < image_.height(); ++y) {
        for (int x = 0; x < image_.width(); ++x) {
            if (qGray(image_.pixel(x, y)) < 128)
                painter->fillRect(origin.x() + x * module, origin.y() + y * module, module, module, Qt::black);
        }
    }
}

} // namespace tessarune
