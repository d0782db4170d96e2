// The list of languages of the music finder.
ListSousGenresSkin {
    borderVisible: true
}
