#pragma once

#include "platform/Platform.h"
#include "platform/settings/SettingsReader.h"

#include <memory>

namespace tessarune {

/// Builds and owns the real device's services.
class SystemPlatform {
public:
    explicit SystemPlatform(const Launch& launch);
    ~SystemPlatform();

    const Platform& services() const;

private:
    struct Services;
    std::unique_ptr<Services> services_;
};

} // namespace tessarune
