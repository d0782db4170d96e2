#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace tessarune {

/// A QR code on white, each module a whole number of pixels wide with sharp edges, inside the quiet zone that a
/// reader needs. Its `image` is a `QImage` with one pixel for each module.
class QrCodeView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant image READ image WRITE setImage NOTIFY imageChanged)

public:
    /// Light modules on each side, as the standard asks.
    static constexpr int QUIET_ZONE = 4;

    explicit QrCodeView(QQuickItem* parent = nullptr);

    QVariant image() const { return image_; }
    void setImage(const QVariant& image);
    int moduleSize() const;
    void paint(QPainter* painter) override;

signals:
    void imageChanged();

private:
    QImage image_;
};

} // namespace tessarune
