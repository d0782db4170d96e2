#pragma once

#include "helpers/ObservableList.h"
#include "models/CCFavorisItem.h"

#include <QStringList>

#include <limits>

namespace tessarune {

class EventDispatcher;
struct CCVolumeItem;
struct MediaMP3;

/// A media that the account never wants to hear.
struct CCBlacklistItem {
    CCBlacklistItem() = default;
    explicit CCBlacklistItem(const Record& record);

    Record object() const;

    /// To the service, 0 asks for an addition and 1 for a removal.
    int id = 0;
    int clientid = 0;
    int med_id = 0;
};

/// What a configuration needs of the core that holds it.
class CCConfigOwner {
public:
    /// Where the commands that save favourites and the blacklist are dispatched.
    virtual EventDispatcher& commandBus() = 0;
    virtual FavorisTargets favorisTargets() const = 0;

protected:
    ~CCConfigOwner() = default;
};

/// The configuration of the account that is logged in.
struct CCConfig {
    CCConfig() = default;
    /// Without an owner, changes of the favourites and of the blacklist go no further than the lists.
    CCConfig(const Record& record, CCConfigOwner* owner);

    /// The flags "h0" to "h23": whether the time signal sounds at that hour. A view of `tops`.
    bool hour(int hour) const;
    void setHour(int hour, bool on);
    /// The hours or the minutes of the opening or of the closing time; -1 when `basic_horaires` lacks its comma.
    int getHoraireIndex(bool hours, bool opening) const;

    bool isAmbFavoris(int amb_id) const;
    bool isRadFavoris(int rad_id) const;
    bool isGridFavoris(int modgrp_id) const;
    /// Changes the list at once and sends the change; a refusal is not undone. A removal takes the first favourite
    /// that has one of the ids which are not 0, whatever its type.
    void setFavorisFor(bool add, int amb_id, int rad_id, int modgrp_id, const QString& type);

    bool getBlacklistFor(int med_id) const;
    /// Changes the list at once and sends the change; a refusal is not undone.
    void setBlacklistFor(int med_id, bool add);

    /// What the service stores of the account. The volumes travel in a request of their own.
    Record object() const;

    // Identity

    int id = 0;
    int clientid = 0;
    NullableText login, pass;
    /// A value of `dp_activity`.
    NullableText activity = "";
    /// A file of the web server's "medias/logos/", shown when the shop has uploaded no logo.
    NullableText logo;
    NullableText cli_niv_acces;
    /// The accounts that the manager may switch to: records with `CCC_LOGIN` and `CCC_PASS`.
    ValueList ar_niv_acces;

    // What plays, when and how loud

    /// The hourly time signal: its switch, the prefix of its files and its hour mask.
    bool top = false;
    NullableText top_folder = "";
    NullableText tops = "000000011111111111111000";
    /// From 0 to 1; not a number when the service has none.
    double vol_mp3 = 0.6, vol_pub = 0.6, vol_msg = std::numeric_limits<double>::quiet_NaN();
    /// The opening hours: "08:30,19:00".
    NullableText basic_horaires = "";
    /// The source last chosen, and its play mode.
    int last_played_id = 0;
    NullableText last_played_type = "";
    ObservableList<CCFavorisItem> favoris_list;
    ObservableList<CCBlacklistItem> blacklistList;
    /// The media of the advertisement folder last listed for blacklisting.
    ObservableList<MediaMP3> blacklistFullList;
    /// Sent with every music search.
    bool sensible_en = true;

    // Fallback music

    /// The chosen folders, each followed by ";".
    NullableText secours;
    /// The folders that the account may choose.
    QStringList secours_dirs;
    /// The partner code that those folders must contain; empty for none.
    NullableText secours_restriction;

    // Remote control

    bool mqtt_en = false;
    NullableText mqtt_grp = "none", mqtt_grp2 = "none";
    NullableText mqtt_login, mqtt_pass;
    /// The key that remote commands must carry.
    NullableText mqtt_k1;
    bool qrcode_en = false;

    // Switches

    bool account_copy_en = false;
    /// The debug console keeps a log file.
    bool debug_local_en = true;
    bool ask_update = false;

    // Only held for the service

    bool add_radio = false, auto_creneau = false;
    int nbr_creneau = 0;
    NullableText background;
    NullableText model = "Défaut";
    bool compressor_en = false, ihm_grille_en = false, admin_en = false, debug_en = false;
    NullableText basic_styles = "", sugest_zone = "", player_langue;
    ObservableList<CCVolumeItem> volumeList;

private:
    CCConfigOwner* owner_ = nullptr;
};

} // namespace tessarune
