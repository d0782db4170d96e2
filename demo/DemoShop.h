#pragma once

/// How to reach the demo shop. It is made up and lives on loopback only, so none of this is a secret.
namespace tessarune::demo::DemoShop {

inline constexpr int ID = 101;
inline constexpr char LOGIN[] = "demo";
inline constexpr char PASSWORD[] = "demo";
/// The manager's PIN.
inline constexpr char PIN[] = "1234";

inline constexpr char MQTT_LOGIN[] = "demo-shop";
inline constexpr char MQTT_PASSWORD[] = "demo-broker";
/// The key `k1` that a remote command must carry.
inline constexpr char MQTT_KEY[] = "demo-key";
/// Commands go to this topic followed by "/in"; the player publishes below "/out".
inline constexpr char MQTT_TOPIC[] = "wqv/demo/shops/101";

/// What the upload and delete scripts expect of the player's settings of the same names.
inline constexpr char HASH_KEY[] = "demo-hash-key";
inline constexpr char UPLOAD_CODE[] = "4242";

} // namespace tessarune::demo::DemoShop
