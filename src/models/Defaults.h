#pragma once

#include "platform/Value.h"

namespace tessarune {

/// The service stores an unset choice as the empty text; it then means `fallback`. None stays none.
inline NullableText textOr(const Value& value, const char* fallback) {
    const NullableText text = value.toText();
    return text.isEmpty() && !text.isNone() ? fallback : text;
}

} // namespace tessarune
