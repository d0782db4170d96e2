#pragma once

#include "events/Subscription.h"
#include "helpers/DownloadList.h"
#include "platform/Living.h"

#include <QStringList>

namespace tessarune {

class Controller;
class RadioCore;
class Value;
struct Platform;

/// The mirror of the account's fallback music. It keeps the device's folders in step with the service's list, and
/// makes the core's `secoursQueueList` of what they hold.
class SynchroSecours : public Living<SynchroSecours> {
public:
    SynchroSecours(const Platform& platform, RadioCore& core, Controller& controller, DownloadQueue& queue);

    /// The folder of the fallback folders, with a separator at its end.
    QString getSECOURS_LOCAL_DIR() const;

    /// Asks the service for the list; its answer deletes what is not listed and fetches what is missing.
    void start();
    /// Replaces `secoursQueueList` by a new shuffle of the tracks on the device.
    void makeSecoursList();

private:
    bool ensureFolder() const;
    void mirror(const Value& listing);
    /// Empties the folder of all but `files`, and gives those of them that it lacks.
    QList<Download> synchroDir(const QString& folder, QStringList files) const;

    const Platform& platform_;
    RadioCore& core_;
    Controller& controller_;
    DownloadList downloads_;
    Subscription listings_;
};

} // namespace tessarune
