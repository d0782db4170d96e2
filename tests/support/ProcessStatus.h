#pragma once

#include <QString>

namespace tessarune::test {

/// A figure in kibibytes of a process's status in /proc, such as "VmRSS:" or "VmHWM:", in megabytes of a million
/// bytes; 0 when the status has no such line. `process` is a process id, or "self".
double statusMegabytes(const char* field, const QString& process = "self");

} // namespace tessarune::test
