#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tessarune {

/// The tick boxes that narrow a choice of music: which are ticked, and which may be touched. Drawn by `TempoFilter`,
/// `EnsembleFilter`, `SexFilter` and `HitFilter`.
class FilterBoxes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters own their boxes")
    /// Sets of `Box`.
    Q_PROPERTY(int ticked MEMBER ticked_ NOTIFY boxesChanged)
    Q_PROPERTY(int offered MEMBER offered_ NOTIFY boxesChanged)

public:
    enum Box {
        TempoDown = 0x01,
        TempoMiddle = 0x02,
        TempoUp = 0x04,
        Instrumental = 0x08,
        Vocal = 0x10,
        Female = 0x20,
        Male = 0x40,
        Hit = 0x80,
        All = 0xFF,
    };
    Q_ENUM(Box)

    /// What the service calls a box.
    struct Word {
        Box box;
        const char* text;
    };

    /// With `All`, whether any is.
    bool isTicked(Box box) const { return ticked_ & box; }
    void setTicked(Box box, bool ticked) { assign(ticked_, box, ticked); }
    /// All are offered at first. A box that is not keeps its tick.
    void setOffered(Box box, bool offered) { assign(offered_, box, offered); }
    /// Those of the words whose box is ticked, in the order given.
    QStringList tickedOf(std::initializer_list<Word> words) const;

    /// A tap.
    Q_INVOKABLE void toggle(tessarune::FilterBoxes::Box box);

signals:
    void boxesChanged();
    /// The user has changed a box; what the owner sets does not raise it.
    void change();

private:
    void assign(int& boxes, Box box, bool included);

    int ticked_ = 0;
    int offered_ = All;
};

} // namespace tessarune
