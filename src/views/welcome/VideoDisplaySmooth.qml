import Tessarune.Controls

// A smoothed video that plays as soon as it has a source.
VideoDisplay {
    command: "play"
}
