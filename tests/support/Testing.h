#pragma once

// What every test includes: GoogleTest, readable failures for the project's common types, and waiting.

#include "platform/Value.h"
#include "platform/clock/Clock.h"

#include <gmock/gmock.h>

QT_BEGIN_NAMESPACE
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
void PrintTo(const QDateTime& time, std::ostream* out);
QT_END_NAMESPACE

namespace tessarune {

void PrintTo(const NullableText& text, std::ostream* out);
void PrintTo(const Value& value, std::ostream* out);
void PrintTo(const Record& record, std::ostream* out);

namespace test {

/// Runs the event loop until `done` holds; false when `limit` of real time has passed first.
[[nodiscard]] bool waitUntil(const std::function<bool()>& done, Milliseconds limit = 30s);

/// The value as the wire carries it, with every real marked: AMF tells an integer from a real even when both are
/// whole, and `Value`'s `==` does not. Compare these to check the kinds of what is sent.
QString wireForm(const Value& value);

/// The local time written "2026-03-02 10:00:17".
QDateTime localTime(const QString& text);

} // namespace test
} // namespace tessarune
