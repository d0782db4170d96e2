/*
 * Mirrors the platform's log into rows while it is shown, and watches the window's key presses for
 * the code that toggles it. Showing copies the lines the console has kept, later lines come one by
 * one through append, and hiding empties the rows.
 */
#include "views/console/DebugConsolePresenter.h"

#include "components/player/Boxplay.h"
#include "controllers/RadioCore.h"
#include "models/QueueItem.h"
#include "platform/Platform.h"
#include "platform/settings/Settings.h"

#include <QKeyEvent>
#include <QWindow>

namespace tessarune {

DebugConsolePresenter::DebugConsolePresenter(const ViewContext& context, QWindow& window) : Presenter(context) {
    window.installEventFilter(this);
    // Queued, for a line may be written from within the QML engine, or about this very list.
    connect(&platform().console, &Console::lineAdded, this, [this](const ConsoleLine& line) {
        if (shown_)
            QMetaObject::invokeMethod(
                this, [this, line] { append(line); }, Qt::QueuedConnection);
    });
}

void DebugConsolePresenter::setShown(bool shown) {
    SharedList<ConsoleLine> lines;
    if (shown) {
        for (const ConsoleLine& line : platform().console.lines())
            lines.append(std::make_shared<ConsoleLine>(line));
    }
    lines_.setItems(lines);
    change(shown_, shown, &DebugConsolePresenter::shownChanged);
}

void DebugConsolePresenter::append(const ConsoleLine& line) {
    SharedList<ConsoleLine> lines = lines_.items();
    // The oldest row leaves before the new one enters, so the count stays at MAX_LINES.
    if (lines.size() == Console::MAX_LINES)
        lines.removeFirst();
    lines_.setItems(lines << std::make_shared<ConsoleLine>(line));
}

void DebugConsolePresenter::listQueue() {
    for (const auto& entry : player().listQueueItems())
        DEFAULT_LOG.warn(entry->type + " - " + QString::number(entry->duration) + "s - " + entry->label);
}

void DebugConsolePresenter::hastenStandby() {
    core().setInactiveDelay(2);
}

bool DebugConsolePresenter::eventFilter(QObject*, QEvent* event) {
    const QString& code = platform().settings.consoleCode;
    if (event->type() != QEvent::KeyPress || code.isEmpty())
        return false;
    // Keeps the last characters typed, as many as the code has, so a wrong start needs no reset:
    // for a code abc, typing xabc leaves xab and then abc.
    typed_ = (typed_ + static_cast<QKeyEvent*>(event)->text()).right(code.size());
    if (typed_ == code) {
        typed_.clear();
        setShown(!shown_);
    }
    // The code is only overheard: its keys still reach the window.
    return false;
}

} // namespace tessarune
