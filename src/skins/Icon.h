#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>

namespace tessarune {

/// An icon or picture of `assets/`, drawn for the very pixels that it covers, centred and in proportion.
class Icon : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER name_ NOTIFY drawingChanged)
    /// Replaces the drawing's own colour, which is white for most.
    Q_PROPERTY(QColor color MEMBER color_ RESET resetColor NOTIFY drawingChanged)
    /// The side of the square that the icon takes; the height of a wide drawing such as a logo.
    Q_PROPERTY(qreal size MEMBER size_ NOTIFY drawingChanged)

public:
    explicit Icon(QQuickItem* parent = nullptr);

signals:
    void drawingChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& geometry, const QRectF& old) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    void resetColor();
    void adoptDrawing();

    QString name_;
    QColor color_;
    qreal size_ = 24;
    QImage image_;
    /// What `image_` was drawn for: a layout polishes an icon again and again at the same size.
    QSize imagePixels_;
    QString imageName_;
    QColor imageColor_;
    QRectF place_;
    bool imageIsNew_ = false;
};

} // namespace tessarune
