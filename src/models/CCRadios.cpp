/*
 * Reads an account's radios and offers their model items for one day and one model at a time. A
 * change of day or model makes Selector collect the matching items of the radios into
 * `unfiltered_`, from which applyFilter fills `selectorItems`. The items are shared with the
 * radios, not copied, so selecting a day or editing an hour acts on the radios' own items.
 */
#include "models/CCRadios.h"

#include "helpers/Mysql.h"
#include "helpers/Tools.h"

#include <utility>

namespace tessarune {

CCRadioItem::CCRadioItem(const Record& record) {
    id = record["CCR_ID"].toInt();
    clientid = record["CCR_CLIENTID"].toInt();
    rad_id = record["CCR_RAD_ID"].toInt();
    commune = Mysql::decBoolean(record["CCR_COMMUNE"]);
    start = record["RAD_START"].toInt();
    end = record["RAD_END"].toInt();
    label = record[record["RADE_NAME"].isNone() ? "RAD_NAME" : "RADE_NAME"].toText();
}

void CCRadioItem::setCC_CurentModel(const CCModelItem& model) {
    // Without a match the earlier selection stays.
    if (auto found = listModelItems.find([&model](const CCModelItem& item) { return item.label == model.label; }))
        currentModel_ = std::move(found);
}

PickList CCRadioItem::ModelsNames() const {
    PickList names;
    for (const auto& item : listModelItems)
        Tools::addIfNotExist(names, item->label);
    return names;
}

Record CCRadioItem::object() const {
    return {{"id", id},           {"clientid", clientid}, {"rad_id", rad_id},
            {"commune", commune}, {"start", start},       {"end", end}};
}

CCRadios::CCRadios(const Record& record) {
    toph = Mysql::decBoolean(record["CLI_CCR_TOPH"]);
    add_radio = Mysql::decBoolean(record["CLI_CCR_ADD_RADIO"]);
    auto_creneau = Mysql::decBoolean(record["CLI_CCR_AUTO_CRENEAU"]);
}

void Selector::setJour(int jour) {
    // exchange stores the new day and returns the old one, so setting the same day again costs no
    // rebuild. A new Selector starts at day 2 with an empty list, which a first call with 2 leaves
    // empty.
    if (std::exchange(jour_, jour) != jour)
        rebuild();
}

void Selector::setModel(const QString& model) {
    if (model_ == model)
        return;
    model_ = model;
    rebuild();
}

void Selector::setFilterShowOnlySelected(bool on) {
    showOnlySelected_ = on;
    applyFilter();
}

int Selector::getSelectedRadioId(int hour) const {
    const auto item = itemPlayingAt(hour);
    return item ? item->rad_id : 0;
}

QString Selector::getSelectedRadioName(int hour) const {
    const auto item = itemPlayingAt(hour);
    return item ? QString(item->labelRadio) : QString();
}

void Selector::rebuild() {
    // Without radios, the day and model just set are still remembered.
    if (!radios_)
        return;
    unfiltered_.clear();
    for (const auto& radio : radios_->listRadioItems) {
        for (const auto& item : radio->listModelItems) {
            if (item->label != model_)
                continue;
            // The day's hours must be loaded before applyFilter runs, because hasAnyHour looks at
            // them. The name and hour window are taken from the radio that owns the item.
            item->selectRecordsetForDay(jour_);
            item->labelRadio = radio->label;
            item->start = radio->start;
            item->end = radio->end;
            unfiltered_.append(item);
        }
    }
    applyFilter();
}

void Selector::applyFilter() {
    // Filters a copy, so that switching the filter off brings the hidden items back without
    // another rebuild.
    SharedList<CCModelItem> shown = unfiltered_;
    shown.removeIf([this](const auto& item) { return showOnlySelected_ && !item->hasAnyHour(); });
    selectorItems.assign(shown);
}

// Searches the radios themselves, so items hidden by the filter are found too. It reads the hours
// that rebuild last loaded; if several radios have the hour, the earliest in the list wins.
Shared<CCModelItem> Selector::itemPlayingAt(int hour) const {
    if (!radios_)
        return nullptr;
    const auto plays = [&](const CCModelItem& item) { return item.label == model_ && item.hour(hour); };
    for (const auto& radio : radios_->listRadioItems) {
        if (auto item = radio->listModelItems.find(plays))
            return item;
    }
    return nullptr;
}

} // namespace tessarune
