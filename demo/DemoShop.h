#pragma once

namespace tessarune::demo {

/// How to reach the demo shop. It is made up and lives on loopback only, so none of this is a secret.
namespace DemoShop {

inline constexpr int ID = 101;
inline constexpr int CLIENT_ID = 7101;
inline constexpr char LOGIN[] = "demo";
/// Also the password of the sibling accounts.
inline constexpr char PASSWORD[] = "demo";
/// The manager's PIN.
inline constexpr char PIN[] = "1234";
inline constexpr char EMAIL[] = "boutique@maison-lumen.example";

inline constexpr char MQTT_LOGIN[] = "demo-shop";
inline constexpr char MQTT_PASSWORD[] = "demo-broker";
/// The key `k1` that a remote command must carry.
inline constexpr char MQTT_KEY[] = "demo-key";
/// Commands go to this topic followed by "/in"; the player publishes below "/out".
inline constexpr char MQTT_TOPIC[] = "wqv/demo/shops/101";

/// What the upload and delete scripts expect of the player's settings of the same names.
inline constexpr char HASH_KEY[] = "demo-hash-key";
inline constexpr char UPLOAD_CODE[] = "424";
inline constexpr char CONSOLE_CODE[] = "logs";

} // namespace DemoShop

/// The logins of the other accounts.
namespace Sibling {

/// Carries a manager's list: itself, `BRANCH` and the demo shop.
inline constexpr char MANAGER[] = "siege";
/// Speaks Spanish and opens from 09:30 to 20:00.
inline constexpr char BRANCH[] = "sevilla";
/// Has the default grid, without elements, and nothing else.
inline constexpr char EMPTY[] = "vide";
inline constexpr char INACTIVE[] = "inactif";

} // namespace Sibling

} // namespace tessarune::demo
