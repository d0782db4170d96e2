#pragma once

#include "platform/Shared.h"
#include "platform/Value.h"
#include "views/base/WindowPresenter.h"

namespace tessarune {

struct Radio;

/// The sheet about a suggested or a genre radio: its description, and the figures that the service gives for it.
class PopRadioInfoPresenter : public WindowPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString picture READ picture NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(bool canPlay READ canPlay CONSTANT)
    /// The service has answered; what follows is shown from then on.
    Q_PROPERTY(bool hasFigures MEMBER hasFigures_ NOTIFY changed)
    Q_PROPERTY(QString count READ count NOTIFY changed)
    Q_PROPERTY(QString trends READ trends NOTIFY changed)
    Q_PROPERTY(QString languages READ languages NOTIFY changed)
    Q_PROPERTY(QString tempo READ tempo NOTIFY changed)
    Q_PROPERTY(QString artists READ artists NOTIFY changed)
    Q_PROPERTY(QString recommendations READ recommendations NOTIFY changed)

public:
    /// The radio need only have its id.
    PopRadioInfoPresenter(const ViewContext& context, Shared<Radio> radio, bool isGenre);

    QString title() const;
    QString picture() const;
    QString description() const;
    bool canPlay() const;
    QString count() const;
    QString trends() const;
    QString languages() const;
    QString tempo() const;
    QString artists() const;
    QString recommendations() const;

    Q_INVOKABLE void play();

signals:
    void changed();

private:
    void showFigures(const Value& figures);

    Shared<Radio> radio_;
    const bool isGenre_;
    Value figures_;
    bool hasFigures_ = false;
};

} // namespace tessarune
