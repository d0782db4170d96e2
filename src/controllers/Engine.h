#pragma once

#include <QtGlobal>

#include <memory>

namespace tessarune {

class Boxplay;
class Controller;
class MQTTControl;
class PointerSource;
class RadioCore;
class ServiceCaller;
class SynchroMedias;
class SynchroSecours;
struct Platform;

/// The whole player without its screens. It builds every long-lived object once, in order, hands each what it needs
/// and ends them in the reverse order. Nothing happens until the core's `startCore`.
class Engine {
public:
    /// The platform's services outlive the engine.
    explicit Engine(const Platform& platform);
    ~Engine();
    Q_DISABLE_COPY_MOVE(Engine)

    RadioCore& core() const;
    Boxplay& player() const;
    Controller& controller() const;
    ServiceCaller& service() const;
    SynchroMedias& pictures() const;
    SynchroSecours& fallbackMusic() const;
    MQTTControl& remoteControl() const;

    /// Where standby looks for signs of a user; null while there is no window.
    void setPointer(const PointerSource* pointer);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace tessarune
