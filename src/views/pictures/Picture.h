#pragma once

#include "views/pictures/PictureLoader.h"

#include <QQuickItem>

namespace tessarune {

/// A picture from the web, the device or the program, decoded at the size at which it shows and only while it shows.
/// It draws nothing while it loads or when it cannot be had; `PictureFrame` gives it a tidy empty place.
class Picture : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    /// Fill the item and lose the edges (the default), or show the whole picture, centred.
    Q_PROPERTY(bool crop MEMBER crop_ NOTIFY cutChanged)
    Q_PROPERTY(qreal radius MEMBER radius_ NOTIFY cutChanged)
    Q_PROPERTY(bool ready READ isReady NOTIFY readyChanged)

public:
    explicit Picture(QQuickItem* parent = nullptr);

    QString source() const { return source_; }
    void setSource(const QString& source);
    bool isReady() const { return !image_.isNull(); }

    /// Fetches the picture anew, past everything that is kept of it.
    Q_INVOKABLE void reload();

signals:
    void sourceChanged();
    void cutChanged();
    void readyChanged();
    /// `httpStatus` is 0 when no server answered.
    void failed(int httpStatus);

private:
    void updatePolish() override;
    void geometryChange(const QRectF& geometry, const QRectF& former) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSGNode* updatePaintNode(QSGNode* former, UpdatePaintNodeData*) override;

    void restart();
    void show(const QImage& image);

    QString source_;
    bool crop_ = true;
    qreal radius_ = 0;
    /// The cut last asked for, for the present source.
    PictureCut asked_;
    PictureLoader::Request request_;
    QImage image_;
    bool imageIsNew_ = false;
};

} // namespace tessarune
