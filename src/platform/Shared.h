#pragma once

#include <QList>

#include <memory>

namespace tessarune {

/// A record that several holders see and change: the core's lists, a pending action, an open editor.
template <class T>
using Shared = std::shared_ptr<T>;

template <class T>
using SharedList = QList<Shared<T>>;

} // namespace tessarune
