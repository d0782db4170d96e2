/*
 * Reads grids and their elements from records, and holds the hours of one weekday as bits while
 * they are edited. selectRecordsetForDay decodes that day's mask into the bits, setHour changes a
 * bit and writes the mask back into `days`, and object sends the result. A day must therefore be
 * selected before its hours are changed or sent.
 */
#include "models/CCModels.h"

#include "helpers/Mysql.h"
#include "models/Radio.h"
#include "models/RecordLists.h"
#include "models/TimeRules.h"

#include <QVariant>

namespace tessarune {
namespace {

QString dayField(int day) {
    return "CCM_D" + QString::number(day);
}

} // namespace

CCModelGroupeItem::CCModelGroupeItem(const Record& record)
    : DatedGroup(record, "MODGRP_"), picnum(record["MODGRP_PICNUM"].toLeadingInt()) {}

Record CCModelGroupeItem::object() const {
    Record form = DatedGroup::object();
    form.set("picnum", picnum);
    return form;
}

// The explicit `label()` drops the default "-", so an element that names neither a radio nor an
// ambiance ends up without a label.
CCModelItem::CCModelItem(const Record& record) : label() {
    id = record["CCM_ID"].toInt();
    ccr_id = record["CCM_CCR_ID"].toInt();
    rad_id = record["CCM_RAD_ID"].toInt();
    amb_id = record["CCM_AMB_ID"].toInt();
    modgrp_id = record["CCM_MODGRP_ID"].toInt();
    dd = Mysql::decDay(record["CCM_DD"]);
    df = Mysql::decDay(record["CCM_DF"]);
    // The weekday number is both the column suffix and the index: day 3 is read from "CCM_D3" into
    // `days[3]`.
    for (int day = 1; day <= 7; ++day)
        days[day] = record[dayField(day)].toText();

    if (rad_id != 0) {
        // Unlike in a `Radio`, an override that is the empty text counts too.
        label = record[record["RADE_NAME"].isNone() ? "RAD_NAME" : "RADE_NAME"].toText();
        rad_type = record["RAD_TYPE"].toText();
        start = record["RAD_START"].toInt();
        end = record["RAD_END"].toInt();
        position = record["RAD_POSITION"].toInt();
        picnum = record["RAD_PICNUM"].toLeadingInt();
    }
    if (amb_id != 0) {
        label = record["AMB_LABEL"].toText();
        picnum = record["AMB_PICNUM"].toLeadingInt();
    }
}

NullableText CCModelItem::type() const {
    if (rad_id == 0)
        return amb_id != 0 ? GRID_TYPE_AMBIANCE : NullableText();
    // The radio id has already been found set, so any other `rad_type`, even none, counts as a
    // plain radio.
    if (rad_type == Radio::TYPE_RADIO_CLIENT)
        return GRID_TYPE_RUZIZI;
    return rad_type == Radio::TYPE_RADIO_GENRE ? GRID_TYPE_GENRE : GRID_TYPE_RADIO;
}

void CCModelItem::selectRecordsetForDay(int day) {
    // `at` throws for a day outside 0 to 7, before any member has changed.
    const QString& mask = days.at(day);
    setted_day = day;
    hours_ = 0;
    // With only hours 8 and 9 on, `hours_` becomes 256 + 512 = 768.
    for (int hour = 0; hour < HOURS_PER_DAY; ++hour)
        hours_ |= quint32{maskHasHour(mask, hour)} << hour;
}

bool CCModelItem::hour(int hour) const {
    // The range test must come first, since shifting by a negative count or by 32 and more is
    // undefined.
    return hour >= 0 && hour < HOURS_PER_DAY && (hours_ >> hour & 1) != 0;
}

void CCModelItem::setHour(int hour, bool on) {
    if (hour < 0 || hour >= HOURS_PER_DAY || on == this->hour(hour))
        return;
    // The flag is known to differ from `on` here, so toggling is enough: switching hour 9 on turns
    // 256 into 768. The mask is rewritten before the signal, so that receivers already find the
    // new state in `days`.
    hours_ ^= 1u << hour;
    days.at(setted_day) = hoursMask();
    emit propertyChange('h' + QString::number(hour), !on, on);
}

QString CCModelItem::hoursMask() const {
    QString mask;
    for (int index = 0; index < HOURS_PER_DAY; ++index)
        mask += Mysql::encBoolean(hour(index));
    return mask;
}

Record CCModelItem::object() const {
    return {{"id", id},
            {"ccr_id", ccr_id},
            {"rad_id", rad_id},
            {"amb_id", amb_id},
            {"modgrp_id", modgrp_id},
            {"value", hoursMask()},
            {"DAY_FIELD", dayField(setted_day)}};
}

void CCModels::load(const Record& answer) {
    lstModels.assign(readRecords<CCModelItem>(answer["result_modeles"]));
    lstModelsGroupes.assign(readRecords<CCModelGroupeItem>(answer["groupes"]));
}

bool Tools::hasProgrammation(const CCModelItem& element) {
    // Reads the masks rather than the edited bits, so weekdays that are not selected count too.
    return std::ranges::any_of(element.days, [](const QString& mask) { return mask.contains('1'); });
}

} // namespace tessarune
