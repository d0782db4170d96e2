/*
 * Exercises the commands that call the web service, from dispatch to announced result, against a
 * simulated shop and service. A test prepares the service's answer, dispatches, lets the shop
 * settle, then looks at the calls received, the events, the alerts, the busy cursor and the
 * pending state. Between them the cases cover good answers, refusals, faults and lost connections.
 */
#include "controllers/Controller.h"
#include "controllers/actions/PlaybackActions.h"
#include "events/Commands.h"
#include "models/AdminParamsItem.h"
#include "models/CCConfig.h"
#include "models/Radio.h"
#include "support/rig/Shop.h"

namespace tessarune::test {
namespace {

using namespace Commands;
using namespace RadioEvents;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Starts logged in, with the calls of the login forgotten, so that a test counts only its own.
class Actions : public testing::Test {
protected:
    Actions() {
        shop.logIn();
        shop.service.forgetReceived();
    }

    bool isBusy() const { return shop.device().busyCursor.isShown(); }

    Shop shop;
    // Bound once, when the fixture is built; after a restart the core has to be asked for again,
    // as the last test does.
    RadioCore& core = shop.core();
};

// Each command goes through two rounds. A good answer must bring exactly one call, with the
// expected arguments, and its event; a refusal must bring no event and, for checked commands, one
// alert.
TEST_F(Actions, EachSendsItsArgumentsAndAnnouncesOnlyAGoodAnswer) {
    // The announced names are the events' string values, such as "CCSecoursloaded", not the C++
    // constants. busy tells whether the cursor shows while the answer is awaited, and checked
    // whether a refusal raises an alert: logMQTT has neither, incrementCCPubCounter is only
    // checked.
    struct Case {
        const char* method;
        std::function<void()> send;
        ValueList arguments;
        QStringList announced;
        bool busy = true;
        bool checked = true;
    };
    // The closure copies the event and its arguments, because it runs in the loop below, long
    // after command() has returned.
    const auto command = [this](auto name, auto... datas) { return [=, this] { core.dispatch(name, datas...); }; };
    const CCConfig& account = core.account();
    const Record request{{"b", 1}, {"a", "x"}};
    const Shared<Radio> radio = core.listRadiosGenre.at(0);
    const Shared<CCFavorisItem> favourite = account.favoris_list.at(0);
    const Shared<CCBlacklistItem> banned = account.blacklistList.at(0);
    const QueueItem advertisement{.label = "Ad", .CCP_MANDATORY = true, .CCP_ID = 4};
    const QList<Case> cases{
        {"saveCCConfigLastPlayed", command(SAVE_CC_CONFIG_LAST_PLAYED), {account.object()}},
        {"updateCCConfigVols",
         command(UPDATE_CC_CONFIG_VOLS),
         {Record{{"client_id", 7101}, {"vol_mp3", 0.8}, {"vol_pub", 0.9}, {"vol_msg", 1.0}}}},
        {"incrementCCPubCounter", [&] { core.trackPlay(advertisement); }, {advertisement.object()}, {}, false},
        {"logMQTT",
         [&] { core.logMQTT("hello", "info"); },
         {Record{{"msg", "hello"}, {"login", "demo"}, {"type", "info"}}},
         {},
         false,
         false},
        {"checkGateway", [&] { shop.player().dispatch(CHECK_GATEWAY); }, {}, {}, false, false},
        {"loadCCSecours", [&] { shop.engine().controller().start<ALoadCCSecours>(); }, {101}, {"CCSecoursloaded"}},
        {"saveCCConfigAccount", command(SAVE_CC_CONFIG_ACCOUNT), {account.object()}, {"AccountSaved"}},
        {"adminParamsSave", command(ADMIN_PARAMS_SAVE), {core.adminParams->object(7101)}, {"AdminParamsSaved"}},
        {"getInfosRadio",
         command(GET_INFOS_RADIO, radio),
         {radio->object(), Record{{"activity", "deco"}}},
         {"getInfosradioResult"}},
        {"updateFavoris", command(UPDATE_FAVORIS, favourite), {favourite->object()}, {"FavorisUpdated"}},
        {"updateBlacklist", command(UPDATE_BLACKLIST, banned), {banned->object()}, {"BlacklistUpdated"}},
        {"getInfoFromEmailAbo", command(GET_INFOS_FROM_EMAIL_ABO, request), {request}, {"GetInfoFromEmailAboResult"}},
        {"sendCredentialsForRadio",
         command(SEND_CREDENTIALS_FOR_RADIO, request),
         {request},
         {"CredentialsForCmdsSended"}},
        {"toolAccountCopy", command(TOOL_ACCOUNT_COPY, request), {request}, {"ToolAccountCopyResult"}},
        {"toolCheckLogin", command(TOOL_CHECK_LOGIN, request), {request}, {"ToolCheckLoginResult"}},
    };
    EventOrder events(core, CC_SECOURS_LOADED, ACCOUNT_SAVED, ADMIN_PARAMS_SAVED, GET_INFOS_RADIO_RESULT,
                      FAVORIS_UPDATED, BLACKLIST_UPDATED, GET_INFO_FROM_EMAIL_ABO_RESULT, CREDENTIALS_FOR_CMDS_SENDED,
                      TOOL_ACCOUNT_COPY_RESULT, TOOL_CHECK_LOGIN_RESULT);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        shop.service.answer(c.method, Record{{"code", "OK"}});
        c.send();
        // Looked at before settling, while the answer is still on its way; afterwards the cursor
        // would be hidden in any case.
        EXPECT_EQ(isBusy(), c.busy);
        shop.settle();
        // Guards the last() below against an empty list. It also means that a method can have only
        // one case here, since the refused call of the first would be counted too.
        ASSERT_EQ(shop.service.calls(c.method).size(), 1);
        EXPECT_EQ(wireForm(shop.service.calls(c.method).last().arguments), wireForm(c.arguments));
        // Taking the events also empties the record, so the check after the refusal sees only what
        // the refusal announced.
        EXPECT_THAT(events.take(), ElementsAreArray(c.announced));

        shop.service.refuse(c.method);
        c.send();
        shop.settle();
        EXPECT_THAT(events.take(), IsEmpty());
        EXPECT_EQ(shop.takeAlerts().size(), c.checked ? 1 : 0);
        EXPECT_FALSE(isBusy());
    }
}

// The label is not passed in: it has to be found from the genre's id, 201, which gives "Pop". The
// second login then checks that the favourite comes back with the account.
TEST_F(Actions, ANewFavouriteTakesItsTargetsNameAndReachesTheService) {
    Recorded updated(core, FAVORIS_UPDATED);
    core.account().setFavorisFor(true, 0, 201, 0, CCFavorisItem::TYPE_GENRE);
    shop.settle();

    ASSERT_EQ(updated.count(), 1);
    EXPECT_EQ(updated.payloads[0]->label, "Pop");
    shop.logIn();
    EXPECT_TRUE(core.account().isRadFavoris(201));
}

// The third case shows that the code is compared with its capitals: "ok" is not "OK", so the four
// fields are joined by line breaks into the alert's text. None of these answers marks the service
// unreachable, since it did answer.
TEST_F(Actions, AnAnswerThatIsNotGoodShowsOneAlertAndEndsTheWait) {
    const char* method = "saveCCConfigAccount";
    // Returns a closure rather than setting the answer at once: the cases share one method, so
    // each answer has to be set just before its own dispatch.
    const auto answer = [&](Value value) { return [=, this] { shop.service.answer(method, value); }; };
    const QList<std::tuple<std::function<void()>, testing::Matcher<std::string>, QString>> cases{
        {answer({}), "Objet NULL retourné", ""},
        {answer("Error"), "Error", ""},
        {answer(Record{{"code", "ok"}, {"description", "d"}, {"query", "q"}, {"error", "e"}}), "ok\nd\nq\ne", "Erreur"},
        {[&] { shop.service.fault(method); }, testing::MatchesRegex("faultCode:.+\nDetails:.+\n"), ""},
    };
    Recorded saved(core, ACCOUNT_SAVED);
    core.isInternetUp = true;
    for (const auto& [disturb, text, title] : cases) {
        disturb();
        core.dispatch(SAVE_CC_CONFIG_ACCOUNT);
        shop.settle();

        // Copied before takeAlerts(), which empties the list; the count asserted next makes
        // alerts[0] valid.
        const QList<Alert> alerts = shop.device().alerts.waiting();
        ASSERT_EQ(shop.takeAlerts().size(), 1);
        EXPECT_THAT(alerts[0].text.toStdString(), text);
        EXPECT_EQ(alerts[0].title, title);
        EXPECT_FALSE(isBusy());
        EXPECT_FALSE(core.isPending(SAVE_CC_CONFIG_ACCOUNT));
    }
    EXPECT_EQ(saved.count(), 0);
    EXPECT_TRUE(core.isInternetUp);
}

TEST_F(Actions, AFailedCallOnlyMarksTheServiceUnreachableOnceLoggedIn) {
    core.isInternetUp = true;
    // The cursor is shown here and again by the command, yet one failure must leave it hidden:
    // showing and hiding are not counted in pairs.
    shop.device().busyCursor.show();
    shop.service.goAway();
    core.dispatch(SAVE_CC_CONFIG_ACCOUNT);
    shop.settle();

    EXPECT_FALSE(core.isInternetUp);
    // Once logged in, a lost service does not by itself start the fallback mode, unlike a login
    // that fails.
    EXPECT_FALSE(core.isSecoursMode);
    EXPECT_FALSE(isBusy());
    EXPECT_THAT(shop.takeAlerts(), IsEmpty());
}

TEST_F(Actions, TheGatewayCheckEndsWhateverComesOfIt) {
    using Disturbance = void (DemoService::*)(const QString&);
    const auto reachableAfterCheck = [this] {
        shop.player().dispatch(CHECK_GATEWAY);
        EXPECT_TRUE(core.isCheckingGateway);
        shop.settle();
        EXPECT_FALSE(core.isCheckingGateway);
        return core.isInternetUp;
    };
    // For this check a fault counts as unreachable, whereas for saveCCConfigAccount it only shows
    // an alert.
    shop.service.fault("checkGateway");
    EXPECT_FALSE(reachableAfterCheck());
    for (const Disturbance disturb : {&DemoService::answerNotAmf, &DemoService::cut}) {
        (shop.service.*disturb)("checkGateway");
        EXPECT_FALSE(reachableAfterCheck());
    }
    // A refusal is still an answer. The flag is false from the rounds above, so this also shows
    // that the check can set it back to true.
    shop.service.refuse("checkGateway");
    EXPECT_TRUE(reachableAfterCheck());
}

TEST_F(Actions, ACommandIsPendingForItsCallerUntilItsResultIsAnnounced) {
    QObject first;
    auto second = std::make_unique<QObject>();
    Recorded saved(core, ACCOUNT_SAVED);
    // Runs during the announcement itself, so the pending mark has to be cleared before the event
    // goes out, not after.
    const Subscription check = core.listen(ACCOUNT_SAVED, [&] { EXPECT_FALSE(core.isPending(&first)); });

    core.dispatch(SAVE_CC_CONFIG_ACCOUNT, {}, &first);
    EXPECT_TRUE(core.isPending(&first));
    EXPECT_TRUE(core.isPending(SAVE_CC_CONFIG_ACCOUNT, &first));
    EXPECT_FALSE(core.isPending(ADMIN_PARAMS_SAVE, &first));
    EXPECT_FALSE(core.isPending(second.get()));
    core.dispatch(SAVE_CC_CONFIG_ACCOUNT, {}, second.get());
    // The caller disappears while its command is on its way. The result is still announced, with a
    // null caller instead of a dangling pointer.
    second.reset();
    shop.settle();

    EXPECT_THAT(saved.callers, ElementsAre(&first, nullptr));
}

TEST_F(Actions, ACommandIsHeardOnlyWhereItIsRegisteredAndThenOnce) {
    Controller& controller = shop.engine().controller();
    EventDispatcher window;
    core.dispatch(CHECK_GATEWAY);
    window.dispatch(CHECK_GATEWAY);
    // This listener is added before the controller registers, yet must find the check already
    // begun: the command runs ahead of listeners that were there earlier.
    const Subscription early = window.listen(CHECK_GATEWAY, [&] { EXPECT_TRUE(core.isCheckingGateway); });

    controller.registerCommand(window, CHECK_GATEWAY);
    // Registering twice must still give one call, and the single unregistering below must undo
    // both.
    controller.registerCommand(window, CHECK_GATEWAY);
    window.dispatch(CHECK_GATEWAY);
    controller.unregisterCommand(window, CHECK_GATEWAY);
    window.dispatch(CHECK_GATEWAY);
    // Settling comes only now because the listener also hears the dispatch after unregistering,
    // and expects the first check to be still running.
    shop.settle();

    EXPECT_THAT(shop.service.methods(), ElementsAre("checkGateway"));
}

TEST_F(Actions, AnActionThatCannotStartLeavesNothingBehind) {
    core.dispatch(SAVE_CC_CONFIG_ACCOUNT);
    // The answer is still on its way when the player ends.
    shop.restart();
    RadioCore& fresh = shop.core();

    // One start is refused before shop.start() and the other after it. Both throw, and neither may
    // leave a checking flag, a pending mark or a busy cursor, which would otherwise never be
    // cleared.
    EXPECT_THROW(shop.engine().controller().start<ACheckGateway>(), std::logic_error);
    shop.start();
    EXPECT_THROW(fresh.dispatch(SAVE_CC_CONFIG_ACCOUNT), std::logic_error);
    shop.settle();

    EXPECT_FALSE(fresh.isCheckingGateway);
    EXPECT_FALSE(fresh.isPending(SAVE_CC_CONFIG_ACCOUNT));
    EXPECT_FALSE(isBusy());
}

} // namespace
} // namespace tessarune::test
