/*
 * Runs Xvfb as a child process, learns its display number from its output, and opens a connection
 * through which pointer events are faked and pictures fetched. A constructor that returns has a
 * working connection; otherwise it throws. The pauses within a gesture run the event loop, so the
 * caller's own events are handled meanwhile.
 */
#include "support/VirtualScreen.h"

#include "support/Testing.h"

#include <sys/prctl.h>

#include <csignal>

// Xlib's macros would clash with Qt's names, so it comes last.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace tessarune::test {
namespace {

constexpr unsigned LEFT_BUTTON = 1;

// The condition cannot come true, so the wait lasts for the whole duration and its result says
// nothing.
void pause(Milliseconds duration) {
    (void)waitUntil([] { return false; }, duration);
}

} // namespace

// The signal set in the child makes the kernel kill Xvfb when the thread that started it ends,
// even if the destructor is not reached.
VirtualScreen::VirtualScreen() {
    // Xvfb writes the number of the display that it chose to the given descriptor once it listens.
    server_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    server_.setStandardErrorFile(QProcess::nullDevice());
    const QString screen = QString("%1x%2x24").arg(SIZE.width()).arg(SIZE.height());
    server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp", "-nocursor"});
    if (!server_.waitForStarted() || !waitUntil([this] { return server_.canReadLine(); }, 10s))
        throw std::runtime_error("Xvfb did not start");
    // The line "7\n" becomes ":7", the form in which X clients name a local display.
    name_ = ":" + QString::fromLatin1(server_.readLine()).trimmed();
    display_ = XOpenDisplay(qPrintable(name_));
    int event = 0, error = 0, major = 0, minor = 0;
    if (!display_ || !XTestQueryExtension(display_, &event, &error, &major, &minor))
        throw std::runtime_error("The X server has no test extension");
}

VirtualScreen::~VirtualScreen() {
    if (display_)
        XCloseDisplay(display_);
    // The connection is closed first, since Xlib by default exits the process when it finds its
    // server gone.
    server_.kill();
    server_.waitForFinished();
}

Instant VirtualScreen::tap(QPoint at) {
    XTestFakeMotionEvent(display_, -1, at.x(), at.y(), CurrentTime);
    XTestFakeButtonEvent(display_, LEFT_BUTTON, True, CurrentTime);
    // Xlib buffers requests; unflushed, the press would reach the server together with the
    // release.
    XFlush(display_);
    pause(80ms);
    XTestFakeButtonEvent(display_, LEFT_BUTTON, False, CurrentTime);
    // Waits until the server has handled the release, so the time returned is not earlier than
    // that.
    XSync(display_, False);
    return std::chrono::steady_clock::now();
}

void VirtualScreen::drag(QPoint from, QPoint by) {
    constexpr int STEPS = 16;
    XTestFakeMotionEvent(display_, -1, from.x(), from.y(), CurrentTime);
    XTestFakeButtonEvent(display_, LEFT_BUTTON, True, CurrentTime);
    for (int step = 1; step <= STEPS; ++step) {
        XFlush(display_);
        pause(16ms);
        // Reckoned from the start each time, so rounding does not add up: for 100 pixels the first
        // step is at 6 and the sixteenth at exactly 100.
        const QPoint to = from + by * step / STEPS;
        XTestFakeMotionEvent(display_, -1, to.x(), to.y(), CurrentTime);
    }
    XTestFakeButtonEvent(display_, LEFT_BUTTON, False, CurrentTime);
    XSync(display_, False);
}

QImage VirtualScreen::grab(QRect area) const {
    XImage* shown = XGetImage(display_, DefaultRootWindow(display_), area.x(), area.y(), area.width(), area.height(),
                              AllPlanes, ZPixmap);
    if (!shown)
        return {};
    QImage picture(reinterpret_cast<const uchar*>(shown->data), shown->width, shown->height, shown->bytes_per_line,
                   QImage::Format_RGB32);
    // Until this copy the picture merely points into the memory that `XDestroyImage` frees.
    picture = picture.copy();
    XDestroyImage(shown);
    return picture;
}

} // namespace tessarune::test
