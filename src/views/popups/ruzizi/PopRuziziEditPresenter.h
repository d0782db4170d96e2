#pragma once

#include "views/base/EditorPresenter.h"
#include "views/popups/pictures/PictureChoicePresenter.h"
#include "views/popups/ruzizi/RuziziTracksPresenter.h"

namespace tessarune {

/// The RuZizi editor. It edits the core's own record. Name, picture and play mode are sent when the editor is left
/// or the RuZizi played; no reload of the tracks touches them.
class PopRuziziEditPresenter : public EditorPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(QString name MEMBER name_ NOTIFY edited)
    Q_PROPERTY(bool shuffle MEMBER shuffle_ NOTIFY edited)
    Q_PROPERTY(QString created READ created CONSTANT)
    Q_PROPERTY(tessarune::PictureChoicePresenter* picture READ picture CONSTANT)
    Q_PROPERTY(tessarune::RuziziTracksPresenter* tracks READ tracks CONSTANT)

public:
    PopRuziziEditPresenter(const ViewContext& context, Shared<Radio> rad);

    QString created() const;
    PictureChoicePresenter* picture() { return &picture_; }
    RuziziTracksPresenter* tracks() { return &tracks_; }

    Q_INVOKABLE void play();
    /// Leaves for the music finder, whose pickers then preselect this RuZizi.
    Q_INVOKABLE void addTracks();

signals:
    void edited();

private:
    bool mayLeave() override;
    /// Sends what has changed, without waiting for the answer. False, after an alert, when the name will not do.
    bool save();

    const Shared<Radio> rad_;
    QString name_;
    bool shuffle_;
    bool needsSave_ = false;
    PictureChoicePresenter picture_;
    RuziziTracksPresenter tracks_;
};

} // namespace tessarune
