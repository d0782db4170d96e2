#pragma once

#include <QString>

namespace tessarune {

class Stores;

/// How the standby screen looks on this device: the settings window writes it, the standby screen reads it.
struct StandbyLook {
    /// What is not stored, or cannot be read, has its default.
    static StandbyLook read(Stores& stores);
    static bool isStored(Stores& stores);
    void write(Stores& stores) const;

    /// The share of the free height that lies above the text block: 0 puts it at the top, 1 at the bottom.
    double position = 0.5;
    /// 24-bit RGB.
    quint32 overlayColor = 0x000000, textColor = 0xFFFFFF;
    double overlayOpacity = 0.5;
    bool showsDate = true, showsTime = true, showsTitle = true;
    /// A folder of the device whose JPEG pictures replace the background; empty for none.
    QString pictureFolder;
};

} // namespace tessarune
