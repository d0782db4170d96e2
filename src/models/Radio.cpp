/*
 * Reads radios, their activity-specific replacements and their playlist entries from service
 * records, and writes them back. A radio is built from one record that also holds its RadioExtItem
 * columns and its playlist, after which non-empty replacements take over the name and description.
 * The duration and style summaries depend on each entry's media, which reading the record leaves
 * null, so they stay empty until the media are filled in.
 */
#include "models/Radio.h"

#include "helpers/Mysql.h"
#include "helpers/Tools.h"
#include "models/Defaults.h"
#include "models/RecordLists.h"
#include "platform/clock/Clock.h"

namespace tessarune {
namespace {

// Clock::instance() throws when no clock has been built, so the existence check lets radios and
// entries be created without one; their creation date is then invalid.
QDateTime momentOfCreation() {
    return Clock::exists() ? Clock::instance().now() : QDateTime();
}

} // namespace

PlaylistItem::PlaylistItem() : dt_added(momentOfCreation().date()) {}

PlaylistItem::PlaylistItem(const Record& record) {
    id = record["PL_ID"].toInt();
    med_id = record["PL_MED_ID"].toInt();
    rad_id = record["PL_RAD_ID"].toInt();
    type = record["PL_TYPE"].toText();
    rep_path = record["PL_REP_PATH"].toText();
    tagsql = record["PL_TAGSQL"].toText();
    tagsql_name = record["PL_TAGSQL_NAME"].toText();
    position = record["PL_POSITION"].toLeadingInt();
    dt_added = Mysql::decDay(record["PL_DT_ADDED"]);
}

Record PlaylistItem::object() const {
    return {{"id", id},
            {"med_id", med_id},
            {"rad_id", rad_id},
            {"type", type},
            {"rep_path", rep_path},
            {"tagsql", tagsql},
            {"tagsql_name", tagsql_name},
            {"position", position},
            {"dt_added", Mysql::encDate(dt_added)}};
}

RadioExtItem::RadioExtItem(const Record& record) {
    id = record["RADE_ID"].toInt();
    rad_id = record["RADE_RAD_ID"].toInt();
    activity = record["RADE_ACTIVITY"].toText();
    name = record["RADE_NAME"].toText();
    info = record["RADE_INFO"].toText();
    pic_mini = record["RADE_PIC_MINI"].toText();
    pic_big = record["RADE_PIC_BIG"].toText();
}

Record RadioExtItem::object() const {
    return {{"id", id},     {"rad_id", rad_id},     {"activity", activity}, {"name", name},
            {"info", info}, {"pic_mini", pic_mini}, {"pic_big", pic_big}};
}

Radio::Radio() : dt_created(momentOfCreation()) {}

// The radioext base data comes from the same record, through its "RADE_" columns, and is complete
// before the body uses it.
Radio::Radio(const Record& record) : radioext(record) {
    id = record["RAD_ID"].toInt();
    clientid = record["RAD_CLIENTID"].toInt();
    name = record["RAD_NAME"].toText();
    position = record["RAD_POSITION"].toLeadingInt();
    toplist_en = Mysql::decBoolean(record["RAD_TOPLIST_EN"]);
    type = record["RAD_TYPE"].toText();
    commune = Mysql::decBoolean(record["RAD_COMMUNE"]);
    activity = record["RAD_ACTIVITY"].toText();
    recommande = record["RAD_RECOMMANDE"].toText();
    info = record["RAD_INFO"].toText();
    start = record["RAD_START"].toInt();
    end = record["RAD_END"].toInt();
    picnum = record["RAD_PICNUM"].toLeadingInt();
    dt_created = Mysql::decDate(record["RAD_DT_CREATED"]);
    // An empty stored mode becomes the default, "position" here and "private" below; a none value
    // remains none.
    playmode = textOr(record["RAD_PLAYMODE"], PLAYMODE_POSITION);
    sharemode = textOr(record["RAD_SHAREMODE"], SHAREMODE_PRIVATE);
    playlist.assign(readRecords<PlaylistItem>(record["playlist"]));

    // Picture numbers start at 1, so a stored 0 is taken as the first picture.
    if (picnum == 0)
        picnum = 1;
    // Has to follow the reading of "RAD_NAME", which would otherwise overwrite the replacement.
    // The catalogue name is not kept, so object() writes the replaced one.
    if (!radioext.name.isEmpty())
        name = radioext.name;
    if (!radioext.info.isEmpty())
        info = radioext.info;
}

// Entries without media count as 0. The sum is kept in 64 bits and clamped before the cast, so a
// huge total yields the largest int instead of wrapping, and a negative one yields 0.
int Radio::getDuration_sec() const {
    qint64 total = 0;
    for (const auto& entry : playlist)
        total += entry->media ? entry->media->duration : 0;
    return static_cast<int>(std::clamp<qint64>(total, 0, std::numeric_limits<int>::max()));
}

// Media styled ";pop;rock;" and ";pop;" give "pop 2" and "rock 1". Each distinct style is counted
// by the number of media texts that contain it, so a style repeated within one media counts once.
QStringList Radio::getStylesCount() const {
    QStringList styleTexts;
    QStringList styles;
    for (const auto& entry : playlist) {
        if (entry->media) {
            styleTexts.append(entry->media->style);
            styles += entry->media->style.split(';', Qt::SkipEmptyParts);
        }
    }

    QList<std::pair<QString, qsizetype>> counts;
    // The enclosing semicolons make the match exact: "pop" is not found in ";poprock;".
    for (const QString& style : Tools::removeArrayduplicate(styles))
        counts.append({style, styleTexts.filter(';' + style + ';').size()});
    // A stable sort keeps styles of equal count in the order they had before sorting.
    std::ranges::stable_sort(counts, [](const auto& a, const auto& b) { return a.second > b.second; });

    QStringList labels;
    for (const auto& [style, count] : counts)
        labels.append(style + ' ' + QString::number(count));
    return labels;
}

Record Radio::object() const {
    return {{"id", id},
            {"clientid", clientid},
            {"name", name},
            {"type", type},
            {"commune", commune},
            {"start", start},
            {"end", end},
            {"activity", activity},
            {"recommande", recommande},
            {"info", info},
            {"toplist_en", Mysql::encBoolean(toplist_en)},
            {"position", position},
            {"picnum", picnum},
            {"playmode", playmode},
            {"sharemode", sharemode},
            {"playlist", objectsOf(playlist)}};
}

} // namespace tessarune
