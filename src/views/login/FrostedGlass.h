#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>

namespace tessarune {

/// Shows, blurred, what lies behind it. The blur is made once, on the CPU, and so works with every renderer.
class FrostedGlass : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    /// The `Icon` that lies behind. Without one, the glass shows the picture given to `frost`.
    Q_PROPERTY(QQuickItem* behind READ behind WRITE setBehind NOTIFY behindChanged)

public:
    using QQuickPaintedItem::QQuickPaintedItem;

    QQuickItem* behind() const { return behind_; }
    void setBehind(QQuickItem* icon);
    /// Blurs a picture of the whole window, such as `QQuickWindow::grabWindow` gives.
    Q_INVOKABLE void frost(const QVariant& window);

    void paint(QPainter* painter) override;

signals:
    void behindChanged();

private:
    void geometryChange(const QRectF& geometry, const QRectF& former) override;

    QPointer<QQuickItem> behind_;
    QImage blurred_;
};

} // namespace tessarune
