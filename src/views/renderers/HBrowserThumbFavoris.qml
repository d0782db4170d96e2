HBrowserItemFavorisListRenderer {
    defaultTitle: qsTrId("multi.label_par_defaut")
}
