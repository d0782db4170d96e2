#pragma once

#include "platform/clock/Timer.h"

namespace tessarune {

/// Moves a number to a target over a duration; it stops with its holder.
class Fade {
public:
    /// Maps the share of the time gone, 0 to 1, to the share of the way gone.
    using Curve = double (*)(double);
    static double linear(double progress) { return progress; }

    struct Course {
        double from;
        double to;
        Milliseconds duration;
        std::function<void(double)> apply;
        /// Called after `to` has been applied; it may destroy the fade.
        std::function<void()> finished;
        Curve curve = linear;
    };

    explicit Fade(Clock& clock);

    /// Replaces the running course, whose `finished` is then never called.
    void start(Course course);
    void stop() { timer_.stop(); }
    bool isRunning() const { return timer_.isActive(); }

private:
    void step();

    Clock& clock_;
    Timer timer_;
    Course course_{};
    Milliseconds started_{};
};

} // namespace tessarune
