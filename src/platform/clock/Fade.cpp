/*
 * Each tick of a repeating timer works out the value afresh from the clock's elapsed time, so a
 * late tick jumps ahead instead of making the course longer.
 */
#include "platform/clock/Fade.h"

#include <cmath>
#include <utility>

namespace tessarune {

constexpr Milliseconds STEP = 20ms;

Fade::Fade(Clock& clock) : clock_(clock), timer_(clock, [this] { step(); }) {}

void Fade::start(Course course) {
    course_ = std::move(course);
    started_ = clock_.elapsed();
    timer_.startRepeating(STEP);
}

void Fade::step() {
    const Milliseconds gone = clock_.elapsed() - started_;
    if (gone < course_.duration) {
        const double progress = static_cast<double>(gone.count()) / static_cast<double>(course_.duration.count());
        course_.apply(std::lerp(course_.from, course_.to, course_.curve(progress)));
        return;
    }
    timer_.stop();
    // The course leaves the member first, because its handlers may start another one or destroy
    // this fade; from here on only the local is used.
    const Course ended = std::exchange(course_, {});
    ended.apply(ended.to);
    if (ended.finished)
        ended.finished();
}

} // namespace tessarune
