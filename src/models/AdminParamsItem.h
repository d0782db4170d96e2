#pragma once

#include "platform/Value.h"

#include <QObject>

#include <bitset>

namespace tessarune {

/// The account's feature rights, and the manager's PIN that guards them.
class AdminParamsItem : public QObject {
    Q_OBJECT

public:
    /// Each right is the character at its own place of the rights text.
    enum Right {
        veille_en,
        upload_mp3_en,
        radio_genres_en,
        favoris_en,
        player_en,
        mode_basic_amb_en,
        mode_basic_sug_en,
        mode_grid_en,
        mode_web_en,
        mode_basic_ruzizi_en,
        msg_fix_en,
        msg_annonces_en,
        vol_manager_en,
        recherche_en,
        basic_params_en,
        logo_interface_en
    };
    Q_ENUM(Right)
    static constexpr int RIGHT_COUNT = logo_interface_en + 1;

    /// Every right on and no PIN: nothing is withheld before a login.
    AdminParamsItem() { rights_.set(); }
    explicit AdminParamsItem(const Record& record);

    bool has(Right right) const { return rights_[right]; }
    void set(Right right, bool on);

    /// Rebuilds `admin_params` from the rights.
    void serialise();
    /// Serialises first. `clientid` is that of the account's configuration.
    Record object(int clientid);
    bool isRestricted() const { return admin_params.contains('0'); }

    /// Empty when no PIN is set.
    NullableText padpass = "";
    /// The rights text as last read or serialised.
    QString admin_params;

signals:
    /// The right of that name has changed.
    void propertyChange(const QString& name, const QVariant& oldValue, const QVariant& newValue);

private:
    std::bitset<RIGHT_COUNT> rights_;
};

} // namespace tessarune
