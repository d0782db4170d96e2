#include "skins/choices/Choice.h"

#include <QFontMetricsF>
#include <QJSValue>

#include <algorithm>

namespace tessarune {
namespace {

QString labelOf(const QVariant& entry, const QString& role) {
    if (const auto* object = entry.value<QObject*>())
        return object->property(qPrintable(role)).toString();
    return (entry.typeId() == QMetaType::QVariantMap ? entry.toMap().value(role) : entry).toString();
}

} // namespace

void Choice::setModel(const QVariant& model) {
    if (watchedModel_)
        watchedModel_->disconnect(this);
    model_ = model.metaType() == QMetaType::fromType<QJSValue>() ? model.value<QJSValue>().toVariant() : model;
    auto* rows = qobject_cast<QAbstractItemModel*>(model_.value<QObject*>());
    watchedModel_ = rows;
    if (rows) {
        const auto follow = [&](auto... changes) { (connect(rows, changes, this, &Choice::readLabels), ...); };
        follow(&QAbstractItemModel::modelReset, &QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved,
               &QAbstractItemModel::rowsMoved, &QAbstractItemModel::dataChanged, &QAbstractItemModel::layoutChanged);
        connect(rows, &QObject::destroyed, this, [this] { setModel({}); });
    }
    readLabels();
}

void Choice::setTextRole(const QString& role) {
    textRole_ = role;
    readLabels();
}

void Choice::setCurrentIndex(int index) {
    if (std::exchange(currentIndex_, index) == index)
        return;
    emit currentIndexChanged();
    emit currentTextChanged();
}

void Choice::choose(int index) {
    if (index == currentIndex_ || index < 0 || index >= count())
        return;
    setCurrentIndex(index);
    emit activated(index);
}

void Choice::enter(const QString& text) {
    if (text == currentText())
        return;
    const auto entry = std::ranges::find_if(labels_, [wanted = text.trimmed()](const QString& label) {
        return !label.compare(wanted, Qt::CaseInsensitive);
    });
    const int index = entry != labels_.end() ? int(entry - labels_.begin()) : text.isEmpty() ? Nothing : Unlisted;
    const bool changed = index != currentIndex_ || index == Unlisted;
    typed_ = text;
    setCurrentIndex(index);
    // Even for the same entry, so that the field shows its label as the list writes it.
    emit currentTextChanged();
    if (changed)
        emit activated(index);
}

qreal Choice::widestLabel(const QStringList& labels, const QString& prompt, const QFont& font) {
    const QFontMetricsF metrics(font);
    qreal widest = metrics.horizontalAdvance(prompt);
    for (const QString& label : labels)
        widest = std::max(widest, metrics.horizontalAdvance(label));
    return widest;
}

void Choice::readLabels() {
    labels_.clear();
    if (const auto* rows = watchedModel_) {
        const int role = rows->roleNames().key(textRole_.toUtf8(), Qt::DisplayRole);
        for (int row = 0; row < rows->rowCount(); ++row)
            labels_.append(rows->index(row, 0).data(role).toString());
    } else {
        for (const QVariant& entry : model_.value<QVariantList>())
            labels_.append(labelOf(entry, textRole_));
    }
    emit labelsChanged();
    emit currentTextChanged();
}

} // namespace tessarune
