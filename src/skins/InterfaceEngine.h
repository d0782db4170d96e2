#pragma once

#include <QQmlEngine>

namespace tessarune {

class Texts;

/// The QML engine that finds the project's modules and follows the interface's language.
class InterfaceEngine : public QQmlEngine {
public:
    explicit InterfaceEngine(const Texts& texts);
};

} // namespace tessarune
