#pragma once

#include "controllers/actions/Action.h"
#include "platform/http/HttpTransfer.h"

namespace tessarune {

/// The deletion of one of the shop's own recordings: the service is called only once the web server has deleted the
/// file.
class RecordingDeletion : public Action {
protected:
    explicit RecordingDeletion(const ActionContext& context) : Action(context) {}

    /// Runs `deleted` when the script agrees; otherwise shows an alert.
    void deleteFile(const char* script, const Shared<MediaMP3>& media, const QString& label,
                    std::function<void()> deleted);

private:
    HttpTransfer transfer_;
    QObject lifetime_;
};

/// Registers an uploaded recording as a fixed message, without slots.
class ACustomerMsgAdd : public Action {
public:
    ACustomerMsgAdd(ActionContext context, const Record& recording);
};

/// Registers an uploaded recording as an announcement, with no play an hour yet.
class ACustomerAnnonceAdd : public Action {
public:
    ACustomerAnnonceAdd(ActionContext context, const Record& recording);
};

class ACustomerMessageDel : public RecordingDeletion {
public:
    ACustomerMessageDel(ActionContext context, const Shared<CCMsgItem>& message);
};

class ACustomerAnnonceDel : public RecordingDeletion {
public:
    ACustomerAnnonceDel(ActionContext context, const Shared<CCPubItem>& slot);
};

} // namespace tessarune
