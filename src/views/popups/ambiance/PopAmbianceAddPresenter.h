#pragma once

#include "platform/Shared.h"
#include "views/popups/pictures/CreationPresenter.h"

namespace tessarune {

struct AmbianceItem;
struct MediaMP3;

/// The quick ambiance window: picture, name and description of a new ambiance, or of one made from a track. Those
/// have no other editor, for the service composes their mix.
class PopAmbianceAddPresenter : public CreationPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(QString description MEMBER description_ NOTIFY descriptionChanged)
    Q_PROPERTY(bool isNew MEMBER isNew_ CONSTANT)
    /// Title and artist of the track that the ambiance is made from; empty for none.
    Q_PROPERTY(QString track READ track CONSTANT)
    Q_PROPERTY(int bottomMargin MEMBER bottomMargin_ CONSTANT)

public:
    /// Edits the core's own record; without one, creates an empty ambiance, which then opens in the full editor.
    explicit PopAmbianceAddPresenter(const ViewContext& context, Shared<AmbianceItem> amb = nullptr);
    /// Creates an ambiance of music like that track.
    PopAmbianceAddPresenter(const ViewContext& context, const MediaMP3& from_media);

    QString track() const;

signals:
    void descriptionChanged();

private:
    bool isNameFree(const QString& name) const override;
    void send(const QString& name) override;
    void finish(const Shared<AmbianceItem>& saved);

    const Shared<AmbianceItem> amb_;
    QString description_;
    bool isNew_;
    int bottomMargin_ = 20;
};

} // namespace tessarune
