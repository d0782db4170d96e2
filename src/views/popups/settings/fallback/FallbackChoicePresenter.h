#pragma once

#include "views/base/Presenter.h"
#include "views/popups/settings/fallback/FallbackChoice.h"

namespace tessarune {

/// The boxes of the fallback folders, in the settings window or in a window of their own.
class FallbackChoicePresenter : public Presenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A section of a window")
    Q_PROPERTY(QStringList labels READ labels CONSTANT)
    Q_PROPERTY(QList<bool> ticked READ ticked NOTIFY changed)
    Q_PROPERTY(bool full READ isFull NOTIFY changed)

public:
    explicit FallbackChoicePresenter(Presenter* window);

    QStringList labels() const { return choice_.labels(); }
    QList<bool> ticked() const { return choice_.ticked(); }
    bool isFull() const { return choice_.isFull(); }
    bool offersAny() const { return !labels().isEmpty(); }
    QString getSecoursChoice() const { return choice_.text(); }

    Q_INVOKABLE void toggle(int folder);

signals:
    void changed();

private:
    FallbackChoice choice_;
};

} // namespace tessarune
