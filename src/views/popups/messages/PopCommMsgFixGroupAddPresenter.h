#pragma once

#include "models/CCMsgs.h"
#include "views/popups/groups/GroupAddPresenter.h"

namespace tessarune {

/// Creates a dated message group, empty or with the slots of another.
class PopCommMsgFixGroupAddPresenter : public GroupAddPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(bool isCopy READ isCopy CONSTANT)

public:
    explicit PopCommMsgFixGroupAddPresenter(const ViewContext& context, Shared<CCMsgsGroupeItem> grp_source = nullptr);

    QString title() const;
    bool isCopy() const { return grp_source_ != nullptr; }

signals:
    void titleChanged();

private:
    bool check(const GroupDraft& draft) const override;
    void send() override;

    const Shared<CCMsgsGroupeItem> grp_source_;
    const Shared<CCMsgsGroupeItem> group_ = std::make_shared<CCMsgsGroupeItem>();
};

} // namespace tessarune
