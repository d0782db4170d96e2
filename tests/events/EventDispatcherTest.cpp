#include "events/EventDispatcher.h"
#include "support/Testing.h"

namespace tessarune::test {
namespace {

constexpr EventName<int> COUNTED{"Counted"};
constexpr EventName<> PINGED{"Pinged"};

TEST(EventDispatcher, CallsByPriorityThenInOrderWithPayloadAndCaller) {
    EventDispatcher bus;
    const QObject window;
    QStringList heard;
    Subscriptions held;
    held += bus.listen(COUNTED, [&](int count) { heard << QString::number(count); });
    held += bus.listen(COUNTED, [&](int, const Caller& caller) { heard << (caller == &window ? "mine" : "other"); });
    held += bus.listen(
        COUNTED, [&] { heard << "first"; }, 100);
    held += bus.listen(PINGED, [&] { heard << "wrong name"; });

    bus.dispatch(COUNTED, 7, &window);
    EXPECT_EQ(heard, QStringList({"first", "7", "mine"}));
}

TEST(EventDispatcher, ListenersMayComeAndGoDuringADispatch) {
    EventDispatcher bus;
    QStringList heard;
    Subscriptions screen;
    Subscription late;
    screen += bus.listen(PINGED, [&] {
        screen.clear();
        late = bus.listen(PINGED, [&] { heard << "late"; });
        heard << "closing";
    });
    screen += bus.listen(PINGED, [&] { heard << "closed"; });

    bus.dispatch(PINGED);
    bus.dispatch(PINGED);
    EXPECT_EQ(heard, QStringList({"closing", "late"}));
}

} // namespace
} // namespace tessarune::test
