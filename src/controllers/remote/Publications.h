#pragma once

#include "platform/Value.h"

class QDateTime;

namespace tessarune {

class Boxplay;
class RadioCore;
struct QueueItem;

/// What the player tells the remote-control application.
namespace Publications {

Record loadSound(const QueueItem& entry, const RadioCore& core, const QDateTime& now);
Record fadeOut(const QueueItem& entry, const QDateTime& now);
Record fullInfo(const Boxplay& player, const RadioCore& core, const QDateTime& now);
Record state(const Boxplay& player);
/// The answer to a command with a wrong key; no two are alike.
Record wrongKey();

} // namespace Publications
} // namespace tessarune
