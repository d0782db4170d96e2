// The styles of an ambiance, on whatever lies behind them.
ListSkinBase {
    spacing: Theme.gapSmall
}
