#pragma once

#include "models/CCVols.h"
#include "views/popups/groups/GroupAddPresenter.h"

namespace tessarune {

/// Creates a dated volume group, then has an editor opened on it.
class PopVolumesGroupAddPresenter : public GroupAddPresenter {
    Q_OBJECT

public:
    explicit PopVolumesGroupAddPresenter(const ViewContext& context);

private:
    bool check(const GroupDraft& draft) const override;
    void send() override;

    const Shared<CCVolGroupeItem> group_ = std::make_shared<CCVolGroupeItem>();
};

} // namespace tessarune
