#pragma once

#include "controllers/core/CoreContext.h"
#include "controllers/core/Fallback.h"
#include "controllers/core/Language.h"
#include "controllers/core/Login.h"
#include "controllers/core/PlayModes.h"
#include "controllers/core/PlaylistScheduler.h"
#include "controllers/core/SecondLoop.h"
#include "controllers/core/SilenceGuard.h"
#include "controllers/core/Standby.h"
#include "controllers/core/Timetable.h"

namespace tessarune {

/// Those who do the core's work. Each knows only the ones above it.
struct Collaborators {
    explicit Collaborators(const CoreContext& given) : context(given) {}

    /// The core's start-up.
    void start();

    const CoreContext context;
    Language language{context};
    Login login{context};
    Standby standby{context};
    Timetable timetable{context};
    PlaylistScheduler playlists{context, timetable};
    PlayModes playModes{context, playlists};
    Fallback fallback{context, playlists};
    SilenceGuard silenceGuard{context, playlists, fallback};
    SecondLoop loop{context, standby, timetable, playlists};
};

} // namespace tessarune
