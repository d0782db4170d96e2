#pragma once

namespace tessarune {

class Alerts;
class BusyCursor;
class Clock;
class Console;
class HttpClient;
class Runtime;
class SoundCard;
class Stores;
class Texts;
struct Settings;

/// The device as the layers above see it. The application, or a test, owns the services and outlives their users.
struct Platform {
    const Settings& settings;
    Clock& clock;
    Console& console;
    Alerts& alerts;
    BusyCursor& busyCursor;
    Texts& texts;
    Stores& stores;
    Runtime& runtime;
    HttpClient& http;
    SoundCard& audio;
};

} // namespace tessarune
