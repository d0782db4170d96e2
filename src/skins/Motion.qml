pragma Singleton
import QtQuick

// Animations that run without end follow this. The standby screen pauses them: they cannot tell that it covers them,
// and would cost more than the music does.
QtObject {
    property bool paused: false
}
