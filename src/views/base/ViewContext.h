#pragma once

namespace tessarune {

class Engine;
class PictureLoader;
class WindowStack;
struct Platform;

/// What every presenter may use.
struct ViewContext {
    const Platform& platform;
    Engine& engine;
    WindowStack& windows;
    PictureLoader& pictures;
};

} // namespace tessarune
