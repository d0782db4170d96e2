// The list of sub-genres.
ListSkinBase {
    fillColor: Theme.sunken
}
