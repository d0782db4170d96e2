import QtQuick

// A list in which every tap takes one item into or out of the selection. Its `model` is a `SelectionList`.
ListSkinBase {
    spacing: 0
    delegate: MobileListRenderer {}
}
