/*
 * Keeps a log of media ids in an SQLite file, with a PARAMS table for its version. `init` must
 * come first: it opens the connection that `query` looks up by name for each statement. POS
 * numbers the log rows from 0, oldest first, without gaps, so the row count is also the next free
 * position. Whatever inserts or deletes log rows runs inside `atomically`, which keeps that
 * numbering whole when a statement fails.
 */
#include "controllers/BDD.h"

#include "platform/alerts/Alerts.h"
#include "platform/clock/Clock.h"
#include "platform/console/LogChannel.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace tessarune {
namespace {

constexpr LogChannel LOG("BDD");
constexpr int MAX_ROWS = 1000;
constexpr int ROWS_DROPPED_AT_ONCE = 500;

// NULL becomes an empty Value and integers keep their 64 bits; any other type, reals included,
// becomes text.
Value columnValue(const QVariant& column) {
    if (column.isNull())
        return {};
    return column.typeId() == QMetaType::LongLong ? Value(column.toLongLong()) : Value(column.toString());
}

} // namespace

BDD::BDD(const QString& storageFolder, Alerts& alerts, const Clock& clock)
    : path_(QDir(storageFolder).filePath("tq_radio.bdd")), alerts_(alerts), clock_(clock) {}

// Qt wants no handle on a connection left when it is removed; `query` keeps its own handle local
// for that reason.
BDD::~BDD() {
    QSqlDatabase::removeDatabase(path_);
}

void BDD::init() {
    // SQLite creates a missing file but not a missing folder.
    QFileInfo(path_).dir().mkpath(".");
    // The connection is named after its file.
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", path_);
    database.setDatabaseName(path_);
    // A lock held by another program must not freeze the screen for the driver's default of five seconds.
    database.setConnectOptions("QSQLITE_BUSY_TIMEOUT=200");
    // The result is not needed here: on a closed connection both queries below give nullopt, so no
    // tables are created and the version alert appears.
    database.open();

    // No page at all: the file is new, or its creation was cut short.
    const auto pages = query("PRAGMA page_count", false);
    if (pages && pages->value(0)["page_count"].toInt() == 0) {
        create();
        return;
    }
    LOG.info("BDD - Open tq_radio.bdd");
    const auto version = query("SELECT PRM_VALUE FROM PARAMS WHERE PRM_LABEL = 'version'", false);
    // Only the presence of a single version row is checked, not its value.
    if (!version || version->size() != 1)
        alerts_.show("Erreur version BDD");
}

void BDD::create() {
    LOG.info("BDD - Create tq_radio.bdd");
    // One transaction for all three statements: if creation is interrupted, the file still has no
    // page and the next `init` creates it again.
    atomically([this] {
        return query("CREATE TABLE IF NOT EXISTS LOG_MEDIAS_ID (POS INTEGER NOT NULL DEFAULT 0, "
                     "MED_ID bigint(4) DEFAULT 0)") &&
               query("CREATE TABLE IF NOT EXISTS PARAMS (PRM_ID INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, "
                     "PRM_LABEL varchar(255) NOT NULL DEFAULT '', PRM_VALUE varchar(255) NOT NULL DEFAULT '')") &&
               query("INSERT INTO PARAMS (PRM_LABEL, PRM_VALUE) VALUES ('version', '1.0')");
    });
}

void BDD::logMedias(const QList<int>& ids) {
    QList<int> known = ids;
    // `removeAll` returns how many zeros it took out, and each gets its own warning.
    for (qsizetype refused = known.removeAll(0); refused > 0; --refused)
        LOG.warn("logMedias : med_id is null or empty !!!!");
    if (known.isEmpty())
        return;

    // All ids are logged or none.
    atomically([&] {
        std::optional<int> count = countRows();
        if (!count) {
            LOG.error("logMedias");
            return false;
        }
        for (const int id : std::as_const(known)) {
            // Tested before each insert, so the table can reach 1001 rows. The next id then drops
            // 500, leaves positions 0 to 500 and goes in at 501.
            if (*count > MAX_ROWS) {
                if (!dropOldest(ROWS_DROPPED_AT_ONCE))
                    return false;
                *count -= ROWS_DROPPED_AT_ONCE;
            }
            if (!query(QString("INSERT INTO LOG_MEDIAS_ID (POS, MED_ID) VALUES (%1, %2)").arg(*count).arg(id)))
                return false;
            ++*count;
        }
        return true;
    });
}

// Newest first. A failed query gives an empty list, the same as an empty log.
QList<int> BDD::getLogMedias(int count) {
    const QString newest = QString("SELECT MED_ID FROM LOG_MEDIAS_ID ORDER BY POS DESC LIMIT %1");
    QList<int> ids;
    // At least 1, because SQLite takes a negative LIMIT as no limit at all; a count of 0 thus
    // still gives one id.
    for (const Record& row : query(newest.arg(std::max(count, 1))).value_or(Rows()))
        ids.append(row["MED_ID"].toInt());
    LOG.info(QString("getLogMedias : %1 exclusions").arg(ids.size()));
    return ids;
}

void BDD::airClearLogMedias(int keep) {
    LOG.info(QString("airClearLogMedias - keep %1 last medias").arg(keep));
    const std::optional<int> count = countRows();
    if (!count) {
        LOG.error("airClearLogMedias !");
        return;
    }
    // With 700 rows and 200 to keep, the 500 oldest go; with fewer rows than `keep` nothing is
    // touched.
    if (const int excess = *count - keep; excess > 0) {
        LOG.info(QString("airClearLogMedias - to_del =  %1").arg(excess));
        atomically([&] { return dropOldest(excess); });
    }
}

// Gives nullopt only on failure. A statement that returns no rows gives an empty list, which still
// counts as true, so callers can chain statements with &&. Without `showError` a failure is not
// shown, and the caller has to deal with it.
std::optional<BDD::Rows> BDD::query(const QString& statement, bool showError) {
    // The `false` keeps Qt from trying to open a closed connection again at each statement.
    const QSqlDatabase database = QSqlDatabase::database(path_, false);
    QSqlQuery result(database);
    // Rows are read once, in order, so the driver need not cache them.
    result.setForwardOnly(true);
    if (!database.isOpen() || !result.exec(statement)) {
        const QSqlError error = database.isOpen() ? result.lastError() : database.lastError();
        if (showError) {
            alerts_.show(statement + '\n' + error.driverText() + '\n' + error.databaseText(),
                         "Erreur Base de données." + clock_.now().toString());
        }
        return std::nullopt;
    }

    Rows rows;
    const QSqlRecord columns = result.record();
    while (result.next()) {
        Record& row = rows.emplace_back();
        for (int column = 0; column < columns.count(); ++column)
            row.set(columns.fieldName(column), columnValue(result.value(column)));
    }
    return rows;
}

std::optional<int> BDD::countRows() {
    const auto rows = query("SELECT COUNT(*) AS total FROM LOG_MEDIAS_ID");
    return rows ? std::optional(rows->value(0)["total"].toInt()) : std::nullopt;
}

// Of positions 0 to 1000, dropping 500 deletes 0 to 499 and moves 500 to 1000 down to 0 to 500.
// Call it inside `atomically`: a delete without the shift would leave a gap, and the row count
// would then name a position already in use.
bool BDD::dropOldest(int count) {
    return query(QString("DELETE FROM LOG_MEDIAS_ID WHERE POS < %1").arg(count)) &&
           query(QString("UPDATE LOG_MEDIAS_ID SET POS = POS - %1").arg(count));
}

// Rolls back when `work` gives false or the commit fails, since a refused COMMIT can leave the
// transaction open. Calls must not be nested, as SQLite refuses a BEGIN within a transaction.
void BDD::atomically(const std::function<bool()>& work) {
    query("BEGIN", false);
    if (!work() || !query("COMMIT"))
        query("ROLLBACK", false);
}

} // namespace tessarune
