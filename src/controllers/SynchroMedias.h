#pragma once

#include "events/EventDispatcher.h"
#include "helpers/DownloadList.h"
#include "platform/Living.h"

namespace tessarune {

class RadioCore;
struct Platform;
struct Radio;

/// The picture cache: copies on the device of the 300 x 170 pictures of radios, RuZizis, ambiances and grids. It
/// dispatches SYNCHRO_MEDIAS_COMPLETE on itself when a run that had something to fetch has ended.
class SynchroMedias : public EventDispatcher, public Living<SynchroMedias> {
public:
    SynchroMedias(const Platform& platform, const RadioCore& core, DownloadQueue& queue);

    /// The cache folder, with no separator at its end.
    QString getMEDIA_LOCAL_DIR() const;
    /// False, after an alert, when the cache folder cannot be made.
    bool ensureFolder() const;

    /// Starts a run, in place of any other: empties the cache if the web server has another version of the pictures,
    /// then fetches those that are missing.
    void start();

    // The file address of the copy once a run has finished, be the copy there or not; until then, the web address.

    QString getSuggestionPath300x170(const Radio& radio) const;
    QString getRuziziPath300x170(int number) const;
    QString getAmbiancePath300x170(int number) const;
    QString getGridPath300x170(int number) const;

private:
    void readDescriptor(const HttpResult& descriptor);
    void purgeUnlessVersionIs(int remoteVersion);
    void fetchMissingPictures();
    void announceCompletion();

    // A picture is named by its path below both the cache folder and the web folder.
    QStringList allPictures() const;
    QString addressOf(const QString& picture) const;

    const Platform& platform_;
    const RadioCore& core_;
    const QString webFolder_;
    bool isDownloadDone_ = false;
    HttpTransfer descriptor_;
    DownloadList downloads_;
};

} // namespace tessarune
