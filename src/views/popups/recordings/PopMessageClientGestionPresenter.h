#pragma once

#include "models/CCMsgs.h"
#include "views/base/RowModel.h"
#include "views/base/WindowPresenter.h"

namespace tessarune {

/// The messages that the shop recorded itself, to hear again or delete.
class PopMessageClientGestionPresenter : public WindowPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(tessarune::Rows* rows READ rows CONSTANT)

public:
    explicit PopMessageClientGestionPresenter(const ViewContext& context);

    Rows* rows() { return &rows_; }

    Q_INVOKABLE void prelisten(int row);
    Q_INVOKABLE void remove(int row);

private:
    void setDatas();

    RowModel<CCMsgItem> rows_;
};

} // namespace tessarune
