/*
 * Prepares what music filters show, keeping the catalogue's own words as values beneath the
 * translated labels.
 */
#include "views/popups/filters/FilterChoices.h"

#include "components/widgets/selection/SelectionList.h"
#include "controllers/RadioCore.h"
#include "helpers/Tools.h"

namespace tessarune {

void offerLanguages(SelectionList& list, const QStringList& languages) {
    QList<SelectionList::Item> items;
    for (const QString& language : languages)
        items.append({Tools::translateLangues(language), language});
    std::ranges::stable_sort(items, {}, &SelectionList::Item::label);

    // Read before setItems(), which leaves nothing selected. These are values, not labels, so they
    // still match after a change of language.
    const QVariantList selected = list.selectedValues();
    list.setItems(items);
    list.setSelectedValues(selected);
}

QString stylePicture(const RadioCore& core, const QString& style) {
    return core.URL_WEB + "medias/sorvane/ambiances/styles/360x160v2/" + style + ".jpg";
}

} // namespace tessarune
