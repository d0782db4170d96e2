GridSourceTile {
    pictureCarriesName: true
}
