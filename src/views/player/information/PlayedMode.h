#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessarune {

class RadioCore;
class SynchroMedias;
struct ServerPlaylistItem;

/// Where the music of the hour comes from, in the words of the now-playing panel.
struct PlayedMode {
    Q_GADGET
    QML_VALUE_TYPE(playedMode)
    Q_PROPERTY(QString caption MEMBER caption CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(QString picture MEMBER picture CONSTANT)

public:
    QString caption;
    /// Empty for a suggestion or a genre.
    QString name;
    /// Between quotes, unless it is empty.
    QString description;
    QString picture;

    bool operator==(const PlayedMode&) const = default;
};

/// None for a play type that the player does not know.
std::optional<PlayedMode> describeMode(const ServerPlaylistItem& playlist, const RadioCore& core,
                                       const SynchroMedias& pictures);

} // namespace tessarune
