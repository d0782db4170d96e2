/*
 * Opens an ambiance, stored or new, from the side menu, and looks one up by its label in the list
 * that the core holds.
 */
#pragma once

#include "MusicScreens.h"
#include "models/AmbianceItem.h"

namespace tessarune::test {

/// The ways to an ambiance through the side menu.
class AmbianceScreens : public MusicScreens {
protected:
    void openAmbiance(const QString& name) { tapInMenu(rowWith(name).in("lst_ambiance")); }
    void openNewAmbiance() { tapInMenu(named("bp_add").in("grp_ambiance_add")); }

    Shared<AmbianceItem> ambiance(const QString& name) const {
        return core().listAmbiances.find([&](const AmbianceItem& amb) { return amb.label == name; });
    }

private:
    void tapInMenu(const Target& target) {
        // The add control shows while the list is unfolded, so the header is then left alone.
        if (!screen().shows("grp_ambiance_add"))
            screen().tap("grp_ambiance");
        screen().tap(target);
    }
};

} // namespace tessarune::test
