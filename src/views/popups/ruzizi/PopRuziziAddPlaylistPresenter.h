/*
 * Extends a creation form with a play mode, overriding how a name is checked and how it is sent.
 */
#pragma once

#include "platform/Shared.h"
#include "views/popups/pictures/CreationPresenter.h"

namespace tessarune {

struct Radio;

/// Creates a RuZizi, which then opens in its editor.
class PopRuziziAddPlaylistPresenter : public CreationPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(bool shuffle MEMBER shuffle_ NOTIFY shuffleChanged)

public:
    explicit PopRuziziAddPlaylistPresenter(const ViewContext& context);

signals:
    void shuffleChanged();

private:
    bool isNameFree(const QString& name) const override;
    void send(const QString& name) override;
    void openEditor(const Shared<Radio>& saved);

    // The const pointer ties the form to one record; the record's own fields stay writable.
    const Shared<Radio> rad_;
    bool shuffle_ = false;
};

} // namespace tessarune
