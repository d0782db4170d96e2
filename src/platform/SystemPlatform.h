#pragma once

#include "platform/Platform.h"
#include "platform/settings/SettingsReader.h"

#include <memory>

namespace tessarune {

class PlayerInstance;

/// Builds and owns the real device's services.
class SystemPlatform {
public:
    /// `instance` holds the storage for this process, and outlives the platform.
    SystemPlatform(const Launch& launch, PlayerInstance* instance);
    ~SystemPlatform();

    const Platform& services() const;

private:
    struct Services;
    std::unique_ptr<Services> services_;
};

} // namespace tessarune
