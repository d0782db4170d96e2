#pragma once

namespace tessarune {

class Boxplay;
class MQTTControl;
class RadioCore;
class Record;
class Runtime;

/// What remote commands act on.
struct CommandTargets {
    RadioCore& core;
    Boxplay& player;
    Runtime& runtime;
    MQTTControl& remote;
};

/// Carries out a command whose key has been checked; one of an unknown name has nothing to do. False when the command
/// is dropped: a volume step beyond its bound, or a field that should be a number and is not.
bool carryOut(const Record& command, const CommandTargets& targets);

} // namespace tessarune
