#include "controllers/MQTTControl.h"

#include "controllers/RadioCore.h"
#include "controllers/remote/BrokerLink.h"
#include "controllers/remote/IncomingMessage.h"
#include "controllers/remote/Publications.h"
#include "controllers/remote/RemoteCommands.h"
#include "events/Commands.h"
#include "events/RadioEvents.h"
#include "models/CCConfig.h"
#include "platform/Json.h"
#include "platform/Platform.h"
#include "platform/alerts/Alerts.h"

namespace tessarune {
namespace {

constexpr qsizetype MAX_CREDENTIAL_LENGTH = 12;
constexpr int MAX_COMPLAINTS_IN_A_ROW = 10;

/// The service may leave a group out altogether.
QString topicLevel(const QString& group) {
    return group.isEmpty() ? "none" : group;
}

BrokerAccount brokerAccountOf(const CCConfig& account) {
    const QString id = QString::number(account.id);
    return {.clientId = "wqv" + id,
            .userName = account.mqtt_login,
            .password = account.mqtt_pass,
            .baseTopic = "wqv/" + topicLevel(account.mqtt_grp) + '/' + topicLevel(account.mqtt_grp2) + '/' + id};
}

} // namespace

MQTTControl::MQTTControl(const Platform& platform, RadioCore& core, Boxplay& player)
    : platform_(platform), core_(core), player_(player), keyBackOff_(platform.clock), complaintBudget_(platform.clock) {
    using namespace RadioEvents;
    reports_ += core.listen(PLAYER_LOAD_SOUND, [this](const QueueItem& entry) {
        publish(Publications::loadSound(entry, core_, platform_.clock.now()));
    });
    reports_ += core.listen(PLAYER_MP3_FADEOUT, [this](const QueueItem& entry) {
        publish(Publications::fadeOut(entry, platform_.clock.now()));
    });
    for (const EventName<> change : {PLAYER_PAUSE, PLAYER_PLAY, PLAYER_MUTE})
        reports_ += core.listen(change, [this] { publish_state(Publications::state(player_)); });
}

MQTTControl::~MQTTControl() = default;

void MQTTControl::init(bool enabled) {
    if (!enabled) {
        link_.reset();
        return MQTT_LOG.debug("disable MQTT");
    }

    const BrokerAccount account = brokerAccountOf(core_.account());
    if (link_ && link_->account() == account)
        return;
    link_.reset();
    if (std::max(account.userName.size(), account.password.size()) > MAX_CREDENTIAL_LENGTH) {
        const QString error = QString("Out of range %1!").arg(MAX_CREDENTIAL_LENGTH);
        MQTT_LOG.error(error);
        return platform_.alerts.show("Erreur ", "Error: " + error);
    }
    link_ = std::make_unique<BrokerLink>(platform_.clock, platform_.settings, account,
                                         [this](const QByteArray& payload) { receive(payload); });
}

void MQTTControl::publish(const Record& message) {
    publishOn("/out", message);
}

void MQTTControl::publish_volume(const Record& message) {
    publishOn("/out/volume", message);
}

void MQTTControl::publish_state(const Record& message) {
    publishOn("/out/state", message);
}

void MQTTControl::ev_fullinfo() {
    publish(Publications::fullInfo(player_, core_, platform_.clock.now()));
}

void MQTTControl::subscribe(const QString& topic) {
    if (link_)
        link_->subscribe(topic);
}

void MQTTControl::publishOn(const char* subtopic, const Record& message) {
    if (link_)
        link_->publish(subtopic, Json::write(message));
}

void MQTTControl::receive(const QByteArray& payload) {
    const IncomingMessage message = IncomingMessage::read(payload, core_.account().mqtt_k1);
    MQTT_LOG.debug("Publish:" + link_->commandTopic() + ':' + message.maskedText);

    switch (message.verdict) {
    case IncomingMessage::NotJson:
        MQTT_LOG.error("Publish: json error !");
        if (mayComplain())
            complain("json error", "json");
        return;
    case IncomingMessage::NoCommand:
        if (mayComplain())
            complain("no cmd", "format");
        return;
    case IncomingMessage::NoKey:
        if (mayComplain())
            complain("no K1", "format");
        MQTT_LOG.error("Publish: no K1 !");
        return;
    case IncomingMessage::WrongKey:
        if (keyBackOff_.judge(false) == KeyBackOff::Refused)
            refuseKey();
        return;
    case IncomingMessage::RightKey:
        if (keyBackOff_.judge(true) == KeyBackOff::Ignored)
            return;
        break;
    case IncomingMessage::Unkeyed:
        break;
    }
    if (carryOut(message.command, {core_, player_, platform_.runtime, *this}))
        dispatch(RadioEvents::MQTT_MSG_IN, message.command, this);
}

void MQTTControl::refuseKey() {
    if (++core_.k1_error_count >= 2 && mayComplain()) {
        QString line = QString("erreur K1 nbr:%1<br>Soit il y a 2 Voredured pour 1 player ou bien tentative de hack. "
                               "Une valeur trop élevée de nbr signifie une tentative de piratage")
                           .arg(core_.k1_error_count);
        if (const int ignored = keyBackOff_.takeIgnored())
            line += QString("<br>commandes ignorées après une clé K1 erronée: %1").arg(ignored);
        complain(line, "k1");
    }
    // A wrong key is likely to be another player's right one.
    MQTT_LOG.error(QString("Publish: K1 error ") + IncomingMessage::MASK);
    MQTT_LOG.warn(QString("Commands are ignored for %1 s").arg(keyBackOff_.delay() / 1s));
    publish(Publications::wrongKey());
}

// Calls reach the service one at a time, so a flood of bad payloads would keep the playlist request waiting; and
// anyone who may publish on the command topic could otherwise make the player call the service as fast as it sends.
bool MQTTControl::mayComplain() {
    if (!core_.isPending(Commands::LOG_MQTT))
        complaintsInARow_ = 0;
    if (complaintsInARow_ == MAX_COMPLAINTS_IN_A_ROW) {
        complaintBudget_.drop();
        return false;
    }
    return complaintBudget_.allows();
}

void MQTTControl::complain(QString message, const QString& type) {
    ++complaintsInARow_;
    if (const int dropped = complaintBudget_.takeDropped())
        message += QString("<br>rapports non envoyés: %1").arg(dropped);
    core_.logMQTT(message, type);
}

} // namespace tessarune
