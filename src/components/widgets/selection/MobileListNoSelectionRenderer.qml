// A plain row that looks the same whether its item is selected or not.
MobileListRenderer {
    showsSelection: false
}
