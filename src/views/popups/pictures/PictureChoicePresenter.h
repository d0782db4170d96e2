#pragma once

#include "views/base/Presenter.h"

namespace tessarune {

/// The stock picture of a record, which a tap lets the user exchange. Drawn by `PictureChoice`.
class PictureChoicePresenter : public Presenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A region of a window")
    Q_PROPERTY(QString source MEMBER source_ NOTIFY sourceChanged)

public:
    /// `mode` is one of the `MODE_PIC_…` of `PopPictureSelectorPresenter`.
    PictureChoicePresenter(Presenter* owner, const QString& mode) : Presenter(owner), mode_(mode) {}

    /// Shows the picture of that record. Another choice is stored in its `picnum` at once.
    template <class T>
    void edit(const std::shared_ptr<T>& record) {
        picnum_ = {record, &record->picnum};
        showPicture();
    }

    Q_INVOKABLE void openSelector();

signals:
    void sourceChanged();
    /// The user has given the record another picture.
    void edited();

private:
    void showPicture();
    void take(int number);

    const QString mode_;
    std::shared_ptr<int> picnum_;
    QString source_;
};

} // namespace tessarune
