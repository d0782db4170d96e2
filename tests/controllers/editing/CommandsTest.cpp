/*
 * Runs one and the same test for each command in the tables of `accountCases()` and
 * `editingCases()`. An attempt sends the command, compares the account before and after the
 * answer, and collects the events and alerts that came with it. Three attempts fail in different
 * ways and must leave the records alone; the fourth is accepted and must produce what the table
 * lists. The four share one shop, so a case has to be repeatable after a failure.
 */
#include "events/Commands.h"
#include "controllers/editing/AccountView.h"
#include "controllers/editing/CommandCases.h"
#include "controllers/editing/NewRecords.h"
#include "models/CCConfig.h"
#include "models/ServerPlaylistItem.h"

#include <set>

namespace tessarune::test {

// GoogleTest finds this by the namespace of its argument, so it has to stay in that of
// `CommandCase`. Without it a failure would show the raw bytes of the case.
void PrintTo(const CommandCase& command, std::ostream* out) {
    *out << command.method;
}

namespace {

using testing::IsEmpty;

/// Hears every event with which the action of a command ends, and words it as `CommandCase::events` does.
class Results {
public:
    explicit Results(EventDispatcher& bus) {
        using namespace RadioEvents;
        watch(bus, LOGIN_ERROR, CONFIG_LOADED, LOAD_ALL_PLAYER_CONFIG_RESULT, LIST_RUZIZI_RESULT, LIST_AMBIANCES_RESULT,
              CC_MODELS_LOADED, GET_PLAYLIST_PENDING_RESULT, GET_INFO_FROM_EMAIL_ABO_RESULT,
              CREDENTIALS_FOR_CMDS_SENDED, BLACKLIST_UPDATED, FAVORIS_UPDATED, ACCOUNT_SAVED, ADMIN_PARAMS_SAVED,
              TOOL_CHECK_LOGIN_RESULT, TOOL_ACCOUNT_COPY_RESULT, RUZIZI_SAVED, RUZIZI_DELETED,
              RUZIZI_LOADPLAYLIST_RESULT, RUZIZI_ADDED_MEDIA, RUZIZI_DELETED_MEDIA, RUZIZI_REORDERED_PLAYLIST,
              AMBIANCE_SAVED, AMBIANCE_DELETED, AMBIANCE_OBJECT_SAVED, AMBIANCE_OBJECT_DELETED, FIND_MP3_RESULT,
              FIND_MP3_BLACKLIST_RESULT, LIST_GENRES_FOR_STYLE_RESULT, LIST_FILTERS_FOR_STYLE_RESULT,
              GET_INFOS_RADIO_RESULT, CC_MODEL_GROUP_SAVED, CC_MODEL_GROUP_DELETED, CC_MODEL_DELETED,
              GRID_ELEMENTS_ADDED, GRID_DUPLIQUED, CC_VOL_NEW_SAVED, CC_VOL_DELETED, CC_VOL_GROUP_SAVED,
              CC_VOL_GROUP_DELETED, VOLS_DUPLIQUED, CC_MSGS_GROUP_SAVED, CC_MSGS_GROUP_DELETED, CC_MSGS_NEW_SAVED,
              CC_MSGS_DELETED, MSGS_DUPLIQUED, CUSTOMER_MESSAGE_ADD_RESULT, CUSTOMER_ANNONCE_ADD_RESULT,
              CC_MESSAGE_CLIENT_DELETED, CC_PUB_CLIENT_DELETED, CC_PUBS_NBR_UPDATED, CC_PUB_PERIOD_SAVED,
              CC_PUB_PERIOD_DELETED, MEDIAS_FOR_BL_LOADED);
    }

    QStringList heard;

private:
    // Each event can have its own payload type, hence the pack: the fold makes a separate listener
    // for each.
    template <class... Payloads>
    void watch(EventDispatcher& bus, EventName<Payloads>... events) {
        ((listening_ += bus.listen(events, noting(events))), ...);
    }

    // The listener keeps `this`, so a `Results` must stay where it was built.
    template <class Payload>
    std::function<void(const Payload&, const Caller&)> noting(EventName<Payload> event) {
        return [this, event]([[maybe_unused]] const Payload& datas, const Caller& caller) {
            QString words = QString::fromUtf8(event.text);
            // Decided per payload type: with an `->id` the words become, for example,
            // "CCVolDeleted 11002", without one the bare name.
            if constexpr (requires { datas->id; })
                words += ' ' + QString::number(datas->id);
            heard.append(caller == askingWindow() ? words + " for its caller" : words);
        };
    }

    // Declared after `heard` and therefore destroyed before it, while the list that the listeners
    // append to still exists.
    Subscriptions listening_;
};

class Command : public testing::TestWithParam<CommandCase> {
protected:
    struct Outcome {
        QStringList changes, events, alerts;
    };

    Command() { shop.logIn(); }

    /// What the answer does; whatever the sender changed beforehand is left out.
    Outcome send() {
        Results results(shop.core());
        // Leaves the service with the calls of this attempt alone, which the count of one in the
        // test relies on.
        shop.service.forgetReceived();
        arguments = GetParam().send(shop, shop.core());
        EXPECT_TRUE(shop.core().pendingCommands.contains(GetParam().command, nullptr));
        EXPECT_EQ(shop.device().busyCursor.isShown(),
                  !isAnyOf(Commands::CHECK_GATEWAY, Commands::LOG_MQTT, Commands::PUB_INCREMENT_COUNTER));

        // Taken between sending and settling, so the difference holds what the answer did.
        const AccountView before = viewOf(shop.core());
        shop.settle();
        EXPECT_FALSE(shop.core().pendingCommands.contains(GetParam().command, nullptr));
        EXPECT_FALSE(shop.device().busyCursor.isShown());
        return {changesBetween(before, viewOf(shop.core())), results.heard, shop.takeAlerts()};
    }

    void expectNoEffect(const char* mishap, bool alerted, const QStringList& events = {}) {
        SCOPED_TRACE(mishap);
        const Outcome outcome = send();
        EXPECT_THAT(outcome.changes, IsEmpty());
        EXPECT_EQ(outcome.events, events);
        EXPECT_EQ(outcome.alerts.size(), alerted ? 1 : 0);
    }

    // Folds over `||`, so it is true as soon as one of the given commands is that of the case.
    static bool isAnyOf(auto... commands) { return ((GetParam().command == commands.text) || ...); }

    Shop shop;
    ValueList arguments;
};

TEST_P(Command, ChangesTheRecordsAndIsAnnouncedOnlyOnceAccepted) {
    using namespace Commands;
    const CommandCase& command = GetParam();

    shop.service.refuse(command.method);
    expectNoEffect("refused", !isAnyOf(CHECK_GATEWAY, LOG_MQTT),
                   isAnyOf(LOAD_CC_CONFIG) ? QStringList{"LoginError"} : QStringList());
    shop.service.fault(command.method);
    expectNoEffect("faulted", true);
    shop.service.restoreAll();
    shop.service.goAway();
    // These two commands ask a script to delete the file first, and its failure is what raises the
    // alert.
    expectNoEffect("unreachable", isAnyOf(CUSTOMER_MESSAGE_DEL, DELETE_CC_PUBS_CLIENT));
    shop.service.comeBack();

    // Comes last because it changes the records; the ids expected in the table are those given
    // when nothing was accepted before.
    const Outcome accepted = send();
    const QList<demo::RemoteCall> calls = shop.service.calls(command.method);
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls.first().service, "sorvanev2");
    EXPECT_EQ(wireForm(calls.first().arguments), wireForm(arguments));
    EXPECT_EQ(accepted.changes, command.changes);
    EXPECT_EQ(accepted.events, command.events);
    EXPECT_THAT(accepted.alerts, IsEmpty());
}

// The method becomes part of the test name, so it must be unique in the joined tables and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Each, Command, testing::ValuesIn(accountCases() + editingCases()),
                         [](const auto& named) { return named.param.method; });

TEST(Commands, AreAllInTheTable) {
    std::set<std::string_view> commands;
    for (const CommandCase& command : accountCases() + editingCases())
        commands.insert(command.command);
    // The set drops duplicates, so this counts distinct commands. `editingCases()` gives 34 of
    // them (11, 13 and 10), which leaves 21 for `accountCases()`.
    EXPECT_EQ(commands.size(), 55u);
}

} // namespace
} // namespace tessarune::test
