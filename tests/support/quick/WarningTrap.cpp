/*
 * Turns Qt's warnings and critical messages into failures of the running test. The outermost trap
 * installs the message handler and puts the former one back; nested traps only take their turn as
 * `innermost`, whose allowed texts alone count. Traps must therefore be destroyed in the reverse
 * order of their making.
 */
#include "support/quick/WarningTrap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

namespace tessarune::test {
namespace {

std::atomic<WarningTrap*> innermost = nullptr;

} // namespace

WarningTrap::WarningTrap() : outer_(innermost), passOn_(outer_ ? outer_->passOn_ : nullptr) {
    // Set before the handler is installed, because handle() uses it without a check.
    innermost = this;
    if (!outer_)
        passOn_ = qInstallMessageHandler(handle);
}

WarningTrap::~WarningTrap() {
    if (!outer_)
        qInstallMessageHandler(passOn_);
    innermost = outer_;
}

void WarningTrap::allow(const QString& text) {
    const QMutexLocker lock(&mutex_);
    allowed_.append(text);
}

void WarningTrap::handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    WarningTrap& trap = *innermost;
    if (type != QtWarningMsg && type != QtCriticalMsg)
        return trap.passOn_(type, context, message);
    const QMutexLocker lock(&trap.mutex_);
    if (std::ranges::none_of(trap.allowed_, [&](const QString& text) { return message.contains(text); }))
        ADD_FAILURE() << "Qt warned: " << message.toStdString();
}

} // namespace tessarune::test
