HBrowserItemGridsListRenderer {}
