#pragma once

#include "views/base/WindowPresenter.h"
#include "views/popups/pictures/PictureChoicePresenter.h"

namespace tessarune {

/// The small window in which a programme, a RuZizi or an ambiance gets its picture and its name. Drawn in a
/// `CreationWindow`.
class CreationPresenter : public WindowPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(tessarune::PictureChoicePresenter* picture READ picture CONSTANT)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)

public:
    PictureChoicePresenter* picture() { return &picture_; }
    QString name() const { return name_; }
    void setName(const QString& name) { change(name_, name, &CreationPresenter::nameChanged); }

    /// Checks the name and sends the record. Does nothing while an earlier save is on its way.
    Q_INVOKABLE void save();

signals:
    void nameChanged();

protected:
    /// What differs with the kind of record: a `MODE_PIC_…`, and the keys of the two refusals.
    struct Kind {
        const char* pictureMode;
        const char* noNameKey;
        const char* nameTakenKey;
    };

    /// The derived window hands its record to `picture()->edit`.
    CreationPresenter(const ViewContext& context, const Kind& kind);

    virtual bool isNameFree(const QString& name) const = 0;
    /// Stores the name in the record and sends it, with this window as the caller.
    virtual void send(const QString& name) = 0;

private:
    const Kind kind_;
    PictureChoicePresenter picture_;
    QString name_;
};

} // namespace tessarune
