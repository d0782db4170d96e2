#pragma once

#include "views/base/WindowPresenter.h"

namespace tessarune {

class SynchroMedias;

/// A column of the stock pictures of one family, beside the touch that asked for it. It changes no record: it calls
/// back once, with the number chosen or with `CANCELLED`, and closes.
class PopPictureSelectorPresenter : public WindowPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(QString mode MEMBER mode_ CONSTANT)
    /// Their addresses, from number 1 on.
    Q_PROPERTY(QStringList pictures MEMBER pictures_ CONSTANT)
    /// -1 while no picture is selected.
    Q_PROPERTY(int selectedIndex MEMBER selectedIndex_ NOTIFY selectionChanged)

public:
    static constexpr char MODE_PIC_RUZIZI[] = "pic_ruzizi";
    static constexpr char MODE_PIC_AMBIANCE[] = "pic_ambiance";
    static constexpr char MODE_PIC_GRID[] = "pic_grid";
    static constexpr int CANCELLED = -1;

    PopPictureSelectorPresenter(const ViewContext& context, const QString& mode, int num,
                                std::function<void(int)> callback);

    /// Selects the picture of that number, if there is one.
    void setDatas(int num);
    Q_INVOKABLE void choose(int index);
    void dismiss() override { answer(CANCELLED); }

signals:
    void selectionChanged();

private:
    void answer(int number);

    QString mode_;
    QStringList pictures_;
    int selectedIndex_ = -1;
    std::function<void(int)> callback_;
};

/// The address of a stock picture; empty for an unknown mode.
QString stockPicture(const SynchroMedias& cache, const QString& mode, int number);

} // namespace tessarune
