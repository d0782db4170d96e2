#pragma once

#include "controllers/core/CoreContext.h"
#include "events/Subscription.h"
#include "platform/Value.h"

#include <optional>

namespace tessarune {

/// Keeps the last credentials, sends the login request, and sets the player up for the account that it brings.
class Login {
public:
    explicit Login(const CoreContext& context)
        : core_(context.core), platform_(context.platform), player_(context.player), pictures_(context.pictures),
          fallbackMusic_(context.fallbackMusic), remoteControl_(context.remoteControl) {}

    void start();

    std::optional<Record> localCredentials();
    void saveLocalCredentials(const QString& login, const QString& pass);
    void tryLogin(const QString& login, const QString& pass);

private:
    void setUpForAccount();
    void applyVolumes();
    void synchroniseDevice();

    RadioCore& core_;
    const Platform& platform_;
    Boxplay& player_;
    SynchroMedias& pictures_;
    SynchroSecours& fallbackMusic_;
    MQTTControl& remoteControl_;
    Subscriptions reactions_;
};

} // namespace tessarune
