#pragma once

#include "platform/Value.h"

#include <QByteArray>

#include <optional>

namespace tessarune::Json {

/// Compact UTF-8 JSON, members in their order. A real that is not finite is written as null.
QByteArray write(const Value& value);

/// Any JSON value, members sorted by key; nothing when the text is not JSON.
std::optional<Value> read(const QByteArray& text);

} // namespace tessarune::Json
