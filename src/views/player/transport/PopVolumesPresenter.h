#pragma once

#include "views/base/WindowPresenter.h"

namespace tessarune {

/// The live mixer: how loud the shop's messages and its advertisements sound, from 0 to 1.
class PopVolumesPresenter : public WindowPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(double messages READ messages WRITE setMessages NOTIFY levelsChanged)
    Q_PROPERTY(double pubs READ pubs WRITE setPubs NOTIFY levelsChanged)

public:
    explicit PopVolumesPresenter(const ViewContext& context) : WindowPresenter(context) {}

    double messages() const;
    double pubs() const;
    void setMessages(double level);
    void setPubs(double level);

    /// A slider has been let go.
    Q_INVOKABLE void save();

signals:
    void levelsChanged();
};

} // namespace tessarune
