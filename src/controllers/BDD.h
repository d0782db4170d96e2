#pragma once

#include "platform/Living.h"
#include "platform/Value.h"

#include <optional>

namespace tessarune {

class Alerts;
class Clock;

/// The received-media log, in the SQLite file "tq_radio.bdd": the ids of the tracks that the service has sent lately,
/// which the next playlists are to leave out. A statement that fails shows an alert, and the caller goes on without.
class BDD : public Living<BDD> {
public:
    using Rows = QList<Record>;

    BDD(const QString& storageFolder, Alerts& alerts, const Clock& clock);
    ~BDD();

    /// Opens the database, creating it on a new device.
    void init();

    void logMedias(int id) { logMedias(QList<int>{id}); }
    /// Appends the ids in order, with one write to the disk for all of them.
    void logMedias(const QList<int>& ids);
    /// The newest ids, newest first; a count below 1 counts as 1.
    QList<int> getLogMedias(int count);
    /// Keeps only the newest rows.
    void airClearLogMedias(int keep);

    /// The statement's rows; nothing when it fails.
    std::optional<Rows> query(const QString& statement, bool showError = true);

private:
    void create();
    std::optional<int> countRows();
    bool dropOldest(int count);
    /// Keeps all of `work` when it returns true, and none of it otherwise or when the power goes meanwhile.
    void atomically(const std::function<bool()>& work);

    QString path_;
    Alerts& alerts_;
    const Clock& clock_;
};

} // namespace tessarune
