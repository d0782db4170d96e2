#pragma once

#include "platform/console/Console.h"
#include "views/base/Presenter.h"
#include "views/base/RowModel.h"

class QWindow;

namespace tessarune {

/// The console's log as an overlay. Typing the access code on the keyboard shows it, or hides it again.
class DebugConsolePresenter : public Presenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application builds it")
    Q_PROPERTY(bool shown MEMBER shown_ WRITE setShown NOTIFY shownChanged)
    Q_PROPERTY(tessarune::Rows* lines READ lines CONSTANT)

public:
    DebugConsolePresenter(const ViewContext& context, QWindow& window);

    void setShown(bool shown);
    Rows* lines() { return &lines_; }

    Q_INVOKABLE void listQueue();
    Q_INVOKABLE void hastenStandby();

signals:
    void shownChanged();

private:
    bool eventFilter(QObject* window, QEvent* event) override;
    void append(const ConsoleLine& line);

    bool shown_ = false;
    QString typed_;
    /// Empty while the console is hidden, so that logging costs the screen nothing.
    RowModel<ConsoleLine> lines_{{"line", &ConsoleLine::toString}, {"level", &ConsoleLine::level}};
};

} // namespace tessarune
