#include "platform/secrets/Keyring.h"

#include <QEventLoop>
#include <QTimer>

#include <qt6keychain/keychain.h>

namespace tessarune {
namespace {

constexpr auto SERVICE = "Tessarune";
/// A locked keyring asks for a password that nobody in a shop will type; the music must not wait for it.
constexpr std::chrono::milliseconds PATIENCE{1500};

/// Runs the job, which deletes itself once it has finished and control is back in the application's event loop.
bool finishesInTime(QKeychain::Job* job, const QString& entry) {
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&loop] { loop.exit(0); });
    QTimer::singleShot(PATIENCE, &loop, [&loop] { loop.exit(1); });
    job->setKey(entry);
    job->setAutoDelete(false);
    job->start();
    const bool finished = loop.exec() == 0;
    if (finished)
        job->deleteLater();
    else
        job->setAutoDelete(true);
    return finished;
}

} // namespace

std::optional<QByteArray> SystemKeyring::read() {
    auto* job = new QKeychain::ReadPasswordJob(SERVICE);
    if (!finishesInTime(job, entry_))
        return std::nullopt;
    if (job->error() == QKeychain::NoError)
        return QByteArray::fromBase64(job->textData().toLatin1());
    if (job->error() == QKeychain::EntryNotFound)
        return QByteArray();
    return std::nullopt;
}

bool SystemKeyring::write(const QByteArray& key) {
    auto* job = new QKeychain::WritePasswordJob(SERVICE);
    job->setTextData(QString::fromLatin1(key.toBase64()));
    return finishesInTime(job, entry_) && job->error() == QKeychain::NoError;
}

} // namespace tessarune
