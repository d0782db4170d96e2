#include "demo/methods/Methods.h"

#include "demo/data/Calendar.h"
#include "demo/methods/Music.h"

#include <QRandomGenerator>
#include <QUrl>

namespace tessarune::demo {
namespace {

constexpr char NO_PROGRAMME[] = "Pas de programme à jouer";

/// What a request is to play: a play mode and the row of its radio, RuZizi, ambiance or grid.
struct Choice {
    QString mode;
    Record row;
};

/// A play of an announcement, jingle or advertisement.
struct Break {
    /// Seconds into the hour.
    int second;
    Record entry;
};

/// The playlist of one hour for one account.
class Composer {
public:
    Composer(const Context& context, const Value& request)
        : context_(context), db_(context.db), request_(request), account_(context.account(request["ccc_id"])),
          clientId_(account_["CCC_CLIENTID"]), date_(dateOf(request["date"])), hour_(request["hour"].toInt()),
          chooser_(context, account_, request) {
        if (!date_.isValid() || hour_ < 0 || hour_ > 23)
            throw Refusal{"Unknown hour"};
    }

    Record answer() const {
        const Choice choice = choose();
        const Record source = choice.mode == "GRID_MODEL" ? sourceOfHour(choice.row) : choice.row;
        const auto [kind, music] = musicOf(source);
        return {{"play_type", choice.mode},
                {"play_mode", choice.mode.startsWith("BASIC") ? "BASIC" : "GRID"},
                {"played_id", idOf(choice.row)},
                {"played_name", source.isEmpty()
                                    ? NO_PROGRAMME
                                    : anyOf(choice.row, {"RADE_NAME", "RAD_NAME", "AMB_LABEL", "MODGRP_LABEL"})},
                {"picnum", anyOf(choice.row, {"RAD_PICNUM", "AMB_PICNUM", "MODGRP_PICNUM"})},
                {"play_sous_type", kind},
                {"sous_type_played_id", idOf(source)},
                {"page_ruzizi", QString::number(music.page)},
                {"playlist", entries(music)},
                {"fix", timedEntries()},
                {"need_reset_exclusion", music.ranOut ? "1" : "0"},
                {"amb_null_msg", music.emptyLines.join(", ")}};
    }

private:
    /// The first of the columns that is not empty in the row.
    static QString anyOf(const Record& row, std::initializer_list<const char*> columns) {
        const auto found = std::ranges::find_if(columns, [&](const char* column) { return row[column].isTruthy(); });
        return found == columns.end() ? QString() : text(row, *found);
    }

    static QString idOf(const Record& row) {
        return row.isEmpty() ? "0" : anyOf(row, {"RAD_ID", "AMB_ID", "MODGRP_ID"});
    }

    Record radio(const Value& id) const { return context_.radio(db_.radios.find(id), account_["CCC_ACTIVITY"]); }

    /// What the request forces, else the stored mode, else the first suggestion. While the stored mode is the grid
    /// mode, a dated grid stands in for the stored one on its days.
    Choice choose() const {
        if (request_["force_model_id"].toInt() != 0)
            return {"GRID_MODEL", db_.grids.find(request_["force_model_id"])};
        if (request_["force_basic_id"].toInt() != 0)
            return {request_["force_basic_type"] == "genre" ? "BASIC_GENRE" : "BASIC_SUGGESTION",
                    radio(request_["force_basic_id"])};

        const Value& id = account_["CCC_LAST_PLAYED_ID"];
        Choice stored{text(account_, "CCC_LAST_PLAYED_TYPE")};
        if (stored.mode == "GRID_MODEL") {
            const Record dated = datedRowCovering(db_.grids, clientId_, date_);
            stored.row = dated.isEmpty() ? db_.grids.find(id) : dated;
        } else {
            stored.row = stored.mode == "BASIC_AMBIANCE" ? db_.ambiances.find(id) : radio(id);
        }
        if (!stored.row.isEmpty())
            return stored;
        return {"BASIC_SUGGESTION", radio(db_.radios.first({{"RAD_TYPE", "radio_tq"}})["RAD_ID"])};
    }

    Record sourceOfHour(const Record& grid) const {
        const QString day = QString("CCM_D%1").arg(sundayFirst(date_.dayOfWeek()));
        for (const Record& element : db_.gridElements.where({{"CCM_MODGRP_ID", grid["MODGRP_ID"]}})) {
            if (text(element, day).mid(hour_, 1) == "1")
                return element["CCM_RAD_ID"].toInt() != 0 ? radio(element["CCM_RAD_ID"])
                                                          : db_.ambiances.find(element["CCM_AMB_ID"]);
        }
        return {};
    }

    std::pair<QString, Music> musicOf(const Record& source) const {
        if (source.isEmpty())
            return {};
        if (source.contains("AMB_ID"))
            return {"AMBIANCE", chooser_.ofAmbiance(source)};
        if (source["RAD_TYPE"] == "radio_client")
            return {"RUZIZI", chooser_.ofRuzizi(source)};
        return {"RADIO", chooser_.ofRadio(source)};
    }

    Record playable(const char* type, const Record& media) const {
        const QByteArray path = QUrl::toPercentEncoding(text(media, "MED_BASEDIR") + text(media, "MED_NAME"), "/");
        return joined(
            media,
            {{"id", media["MED_ID"]}, {"type", type}, {"url", "http://" + context_.mediaHost + "/medias/" + path}});
    }

    /// The music, with each break before the first track that would start after its time.
    ValueList entries(const Music& music) const {
        int second = request_["player_mins"].toInt() * 60;
        QList<Break> waiting = breaks();
        waiting.removeIf([&](const Break& due) { return due.second < second; });
        ValueList list;
        for (const auto& [track, style] : music.entries) {
            while (!waiting.isEmpty() && waiting.first().second < second) {
                list.append(waiting.takeFirst().entry);
                second += list.last()["MED_DURATION"].toInt();
            }
            const Record entry = playable("mp3", context_.media(*track));
            list.append(style.isEmpty() ? entry : joined(entry, {{"AMOB_STYLE", style}}));
            second += track->duration;
        }
        return list;
    }

    bool isOnAir(const Record& pub) const {
        const Rows periods = db_.pubPeriods.where({{"CCPD_CCP_ID", pub["CCP_ID"]}});
        return flag(pub["CCP_ENABLED"]) &&
               (periods.isEmpty() ||
                std::ranges::any_of(periods, [&](const Record& period) { return periodHolds(period, date_, hour_); }));
    }

    /// The plays of all slots, evenly spaced over the hour, and those of each slot as far apart as the others allow.
    QList<Break> breaks() const {
        const QSet<int> blacklist = context_.blacklistOf(clientId_);
        QList<Break> plays;
        for (const Record& pub : db_.pubs.where({{"CCP_CLIENTID", clientId_}})) {
            Rows media = mediaOfPub(context_, pub["CCP_TYPE"], pub["CCP_REP_PATH"], pub["CCP_MED_ID"]);
            media.removeIf([&](const Record& recording) { return blacklist.contains(recording["MED_ID"].toInt()); });
            std::ranges::shuffle(media, context_.random);
            const int count = isOnAir(pub) && !media.isEmpty() ? std::min(pub["CCP_NBR"].toInt(), 60) : 0;
            for (int i = 0; i < count; ++i)
                plays.append({middleOfShare(i, count),
                              joined(playable("pub", media[i % media.size()]),
                                     {{"CCP_ID", pub["CCP_ID"]}, {"CCP_MANDATORY", pub["CCP_MANDATORY"]}})});
        }
        std::ranges::stable_sort(plays, {}, &Break::second);
        for (int i = 0; i < plays.size(); ++i)
            plays[i].second = middleOfShare(i, int(plays.size()));
        return plays;
    }

    /// The last minutes of the hour stay free, so that the last break still has a track to come before.
    static int middleOfShare(int index, int count) { return (HOUR_SECONDS - 120) * (2 * index + 1) / (2 * count); }

    /// The fixed messages of the hour, which the player needs until it has loaded its configuration.
    ValueList timedEntries() const {
        const Record dated = datedRowCovering(db_.messageGroups, clientId_, date_);
        const Value group = dated.isEmpty() ? DEFAULT_GROUP : dated["MSGGRP_ID"];
        ValueList list;
        for (const Record& slot :
             db_.messageSlots.where({{"CCMGD_MSGGRP_ID", group}, {"CCMGD_DAY", sundayFirst(date_.dayOfWeek())}})) {
            const Record message = db_.messages.find(slot["CCMGD_CCMG_ID"]);
            if (message["CCMG_CLIENTID"] == clientId_ && slot["CCMGD_HOUR"].toInt() / HOUR_SECONDS == hour_)
                list.append(joined(slot, playable("msg", context_.media(message["CCMG_MED_ID"]))));
        }
        return list;
    }

    const Context& context_;
    const Database& db_;
    Value request_;
    Record account_;
    Value clientId_;
    QDate date_;
    int hour_;
    MusicChooser chooser_;
};

Record getPlaylist(Context& context, const Value& request) {
    return Composer(context, request).answer();
}

} // namespace

Methods playlistMethods() {
    return {{"getPlaylist", getPlaylist}};
}

} // namespace tessarune::demo
