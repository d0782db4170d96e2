#pragma once

#include "controllers/remote/KeyBackOff.h"
#include "controllers/remote/ReportBudget.h"
#include "events/EventDispatcher.h"
#include "platform/Living.h"

#include <memory>

namespace tessarune {

class Boxplay;
class BrokerLink;
class RadioCore;
class Record;
struct Platform;

/// The remote control: it obeys the commands that reach the player through the broker, and publishes what the player
/// does (see docs/remote-control.md). After each command carried out it dispatches MQTT_MSG_IN on itself.
class MQTTControl : public QObject, public EventDispatcher, public Living<MQTTControl> {
public:
    MQTTControl(const Platform& platform, RadioCore& core, Boxplay& player);
    ~MQTTControl() override;

    /// Switches it on, for the account that is logged in, or off. With broker credentials that are too long it shows
    /// an alert and stays off.
    void init(bool enabled = true);
    bool isEnabled() const { return link_ != nullptr; }

    // These do nothing while it is off. What cannot be sent at once is dropped.

    void publish(const Record& message);
    void publish_volume(const Record& message);
    void publish_state(const Record& message);
    void ev_fullinfo();
    void subscribe(const QString& topic);

private:
    void publishOn(const char* subtopic, const Record& message);
    void receive(const QByteArray& payload);
    void refuseKey();
    /// Whether a line may go to the service's log now: one a minute, and none while ten are still on their way.
    bool mayComplain();
    /// Sends a line to the service's log, which tells how many lines were held back since the last one.
    void complain(QString message, const QString& type);

    const Platform& platform_;
    RadioCore& core_;
    Boxplay& player_;
    std::unique_ptr<BrokerLink> link_;
    KeyBackOff keyBackOff_;
    ReportBudget complaintBudget_;
    /// Since the service last had answered them all.
    int complaintsInARow_ = 0;
    Subscriptions reports_;
};

} // namespace tessarune
