#pragma once

#include "demo/data/Catalogue.h"
#include "demo/data/Database.h"

#include <QSet>

class QRandomGenerator;

namespace tessarune::demo {

/// Thrown by a method: the call changes nothing and is answered with the code "ERR".
struct Refusal {
    QString description;
};

/// What a remote method works with, and the look-ups that several of them share.
struct Context {
    Database& db;
    const Catalogue& catalogue;
    /// "host:port" of the web server.
    QString mediaHost;
    QRandomGenerator& random;

    /// Refuses when there is no such account.
    Record account(const Value& id) const;
    QSet<int> blacklistOf(const Value& clientId) const;

    /// A track or a recording as the player reads it; an empty record when there is none.
    Record media(const Value& id) const;
    Record media(const Track& track) const;
    /// A radio joined with its override for an activity, if it has one.
    Record radio(const Record& row, const Value& activity) const;
};

/// The row, or a refusal that says what was not found.
Record required(const Record& row, const QString& what);

/// The media with the column `BLACKLIST`.
Record marked(const Record& media, const QSet<int>& blacklist);

/// Saves a form and answers its id.
Record saved(Table& table, const Value& form);

/// Deletes a dated group and the rows that `groupColumn` ties to it; refuses the default group, which always stays.
void deleteGroup(Table& groups, Table& rows, const QString& groupColumn, const Value& id);

/// The `day_source` of a copy request. Refuses a number that is no day, which would empty the destination days.
int sourceDay(const Value& request);

/// The order in which the player lists RuZizis, ambiances and their lines.
Rows newestFirst(Rows rows);

/// The values of a filter, whether it comes as a list or as a text with "," or ";" between them.
QStringList valuesOf(const Value& filter);

} // namespace tessarune::demo
