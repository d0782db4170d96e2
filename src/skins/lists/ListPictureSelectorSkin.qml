// The pictures to choose from, on whatever lies behind them. A cell has the proportions of a picture.
ScrollGrid {
    id: grid

    property alias borderVisible: frame.borderVisible
    property alias borderColor: frame.borderColor
    readonly property alias dropMark: frame.dropMark

    implicitWidth: 112
    cellHeight: Math.round((cellWidth - Theme.gapSmall) * 170 / 300) + Theme.gapSmall
    opacity: enabled ? 1 : Theme.disabledOpacity

    ListFrame {
        id: frame

        parent: grid
    }
}
