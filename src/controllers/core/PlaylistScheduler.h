#pragma once

#include "controllers/core/CoreContext.h"
#include "events/Subscription.h"
#include "platform/Shared.h"
#include "platform/Value.h"
#include "platform/clock/Timer.h"

namespace tessarune {

class Timetable;
struct CCModelGroupeItem;
struct QueueItem;
struct ServerPlaylistItem;

/// What a request asks for in place of the account's stored play mode. It holds for the current hour only.
struct PlaylistWish {
    const CCModelGroupeItem* grid = nullptr;
    int ruziziPage = 0;
    int radioId = 0;
    QString radioKind = "suggestion";
};

/// Where the last request for a playlist stands.
enum class PlaylistRequest {
    /// None has been made, or the last one was answered.
    None,
    /// Sent, and not answered yet.
    OnItsWay,
    /// Refused, or no answer came; no other is made before its minute has passed.
    Failed,
    /// Failed, and released after its minute or by the end of fallback mode: another may go, and none is on its way.
    Released,
};

/// Asks for the playlists of this hour and of the next, files the answers, and feeds the player's normal queue.
class PlaylistScheduler {
public:
    PlaylistScheduler(const CoreContext& context, Timetable& timetable);

    void start();

    void playCurrentHour(const PlaylistWish& wish = {});
    /// Asks for the next hour's playlist, unless it is held, something is being asked, or the last try is too recent.
    void prefetch(const QDateTime& now);
    void queueActual();
    void countPlay(const QueueItem& advertisement);

    /// A call has been lost, or the playlist request refused: if that request is still awaited, the loop may ask again
    /// in a minute.
    void releaseRequestLater();
    /// The playlist request has been refused, or no answer came to it.
    void requestFailed();
    /// Another request may go at once; an answer to the last one is still filed if it comes.
    void releaseRequest();
    PlaylistRequest request() const { return request_; }
    /// A request is on its way, or failed less than a minute ago: none is made meanwhile.
    bool isRequestHeld() const { return request_ == PlaylistRequest::OnItsWay || request_ == PlaylistRequest::Failed; }

private:
    bool mustWaitForAnswer() const;
    void askForCurrentHour(const PlaylistWish& wish, const QDateTime& now, int wantedDuration);
    void send(const Record& request);
    void file(const Shared<ServerPlaylistItem>& answer);
    void makeActual(Shared<ServerPlaylistItem> playlist);
    Value exclusions() const;
    /// The page reached, while the hour plays a RuZizi.
    std::optional<int> ruziziPage() const;

    RadioCore& core_;
    Boxplay& player_;
    Clock& clock_;
    Timetable& timetable_;
    /// On the clock that never jumps, so that setting the time back cannot hold requests up.
    Milliseconds lastPrefetch_ = -24h;
    PlaylistRequest request_ = PlaylistRequest::None;
    /// Ends the minute after which a request that has not been answered is given up on.
    Timer release_;
    Subscriptions reactions_;
};

} // namespace tessarune
