#pragma once

#include "platform/console/LogChannel.h"
#include "platform/mqtt/MqttClient.h"

namespace tessarune {

inline constexpr LogChannel MQTT_LOG("MQTT");

/// Who the player is to the broker.
struct BrokerAccount {
    QString clientId;
    QString userName;
    QString password;
    /// What all the player's topics begin with.
    QString baseTopic;

    bool operator==(const BrokerAccount&) const = default;
};

/// The connection to the broker, subscribed to the player's commands. For as long as the link lives, a connection
/// that fails or closes is tried again, after a delay that doubles from 30 seconds to an hour.
class BrokerLink {
public:
    using CommandHandler = std::function<void(const QByteArray& payload)>;

    /// Makes the first attempt.
    BrokerLink(Clock& clock, const Settings& settings, BrokerAccount account, CommandHandler received);

    const BrokerAccount& account() const { return account_; }
    QString commandTopic() const { return account_.baseTopic + "/in"; }

    /// Publishes below the base topic; without a connection the payload is dropped.
    void publish(const QString& subtopic, const QByteArray& payload);
    void subscribe(const QString& topic) { client_.subscribe(topic); }

private:
    static constexpr std::chrono::seconds FIRST_DELAY = 30s, LONGEST_DELAY = 1h;

    void attempt();
    void welcome();
    void retryLater(const QString& report);

    const BrokerAccount account_;
    MqttClient client_;
    std::chrono::seconds delay_ = FIRST_DELAY;
    Timer retry_;
};

} // namespace tessarune
