/*
 * Converts the rights text to a bitset and back, one character per right. Changes go to the bitset
 * alone, so `admin_params` and `isRestricted` show them only after `serialise`.
 */
#include "models/AdminParamsItem.h"

#include "helpers/Mysql.h"

#include <QMetaEnum>
#include <QVariant>

namespace tessarune {

AdminParamsItem::AdminParamsItem(const Record& record) {
    padpass = record["CCC_ADMIN_PADPASS"].toText();
    // Padding keeps `at` within the text: a short "11" grants the first two rights and refuses the
    // others.
    admin_params = record["CCC_ADMIN_PARAMS"].toText().leftJustified(RIGHT_COUNT, '0');
    for (int right = 0; right < RIGHT_COUNT; ++right)
        rights_[right] = admin_params.at(right) == '1';
}

void AdminParamsItem::set(Right right, bool on) {
    if (on == has(right))
        return;
    rights_[right] = on;
    // The old value is `!on` because an unchanged right has already returned.
    emit propertyChange(QMetaEnum::fromType<Right>().valueToKey(right), !on, on);
}

void AdminParamsItem::serialise() {
    admin_params.clear();
    for (int right = 0; right < RIGHT_COUNT; ++right)
        admin_params += Mysql::encBoolean(rights_[right]);
}

Record AdminParamsItem::object(int clientid) {
    serialise();
    return {{"padpass", padpass}, {"admin_params", admin_params}, {"client_id", clientid}};
}

} // namespace tessarune
