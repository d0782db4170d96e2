#pragma once

#include "controllers/core/CoreContext.h"

namespace tessarune {

/// The interface's language, as the chooser and a device's first login set it.
class Language {
public:
    explicit Language(const CoreContext& context) : core_(context.core), platform_(context.platform) {}

    void choose(const QString& locale);
    void restore();
    void relabel();

private:
    void relabelDays();

    RadioCore& core_;
    const Platform& platform_;
};

} // namespace tessarune
