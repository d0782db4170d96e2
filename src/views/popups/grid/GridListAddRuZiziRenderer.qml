GridSourceTile {}
