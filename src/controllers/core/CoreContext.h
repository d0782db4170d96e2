#pragma once

#include "platform/console/LogChannel.h"

namespace tessarune {

class BDD;
class Boxplay;
class Controller;
class MQTTControl;
class RadioCore;
class ServiceCaller;
class SynchroMedias;
class SynchroSecours;
struct Platform;

inline constexpr LogChannel CORE_LOG("Core");

/// What the core's collaborators are built from; each keeps what it needs.
struct CoreContext {
    RadioCore& core;
    const Platform& platform;
    Boxplay& player;
    Controller& controller;
    ServiceCaller& service;
    BDD& mediaLog;
    SynchroMedias& pictures;
    SynchroSecours& fallbackMusic;
    MQTTControl& remoteControl;
};

} // namespace tessarune
