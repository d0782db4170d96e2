/*
 * Checks in what order EventDispatcher calls its listeners and how long they last. listen()
 * returns a Subscription, which a test keeps in a variable or a Subscriptions group, and
 * dispatch() then fills a shared list whose order is compared.
 */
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
    // A listener may take the payload, the payload and the caller, or nothing at all. The one with
    // priority 100 is added after the two others on this name but heard first.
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
        // Clearing the group ends this listener and the "closed" one before its turn. This one
        // still uses its captures afterwards, so it must stay alive until it returns. "late",
        // added during the dispatch, waits for the next.
        screen.clear();
        late = bus.listen(PINGED, [&] { heard << "late"; });
        heard << "closing";
    });
    screen += bus.listen(PINGED, [&] { heard << "closed"; });

    bus.dispatch(PINGED);
    bus.dispatch(PINGED);
    EXPECT_EQ(heard, QStringList({"closing", "late"}));
}

struct Counter {
    QStringList* heard;
    QString name;
    void count(int count) { heard->append(name + ' ' + QString::number(count)); }
    void ping() { heard->append(name + " pinged"); }
};

TEST(EventDispatcher, AMethodListensOnceToANameOnItsReceiver) {
    EventDispatcher bus;
    QStringList heard;
    Counter first{&heard, "first"}, second{&heard, "second"};
    Subscription once = bus.listen(COUNTED, &first, &Counter::count);
    Subscriptions held;
    held += bus.listen(
        COUNTED, [&] { heard << "ahead"; }, 10);
    // Same name, receiver and method as before: no second listening is made, and the priority of
    // 100 is ignored.
    Subscription again = bus.listen(COUNTED, &first, &Counter::count, 100);
    held += bus.listen(COUNTED, &second, &Counter::count);
    held += bus.listen(PINGED, &first, &Counter::ping);

    bus.dispatch(COUNTED, 3);
    EXPECT_EQ(heard, QStringList({"ahead", "first 3", "second 3"})) << "neither twice, nor moved ahead";

    // Both subscriptions hold the one listening, which ends with either.
    again.end();
    bus.dispatch(COUNTED, 4);
    bus.dispatch(PINGED);
    // mid(3) skips the entries of the first dispatch. The ping still arrives, because ending one
    // name leaves the receiver's other listening alone.
    EXPECT_EQ(heard.mid(3), QStringList({"ahead", "second 4", "first pinged"}));
    // Listening again after the end starts afresh, so "first" now comes behind "second".
    once = bus.listen(COUNTED, &first, &Counter::count);
    bus.dispatch(COUNTED, 5);
    EXPECT_EQ(heard.mid(6), QStringList({"ahead", "second 5", "first 5"}));
}

} // namespace
} // namespace tessarune::test
