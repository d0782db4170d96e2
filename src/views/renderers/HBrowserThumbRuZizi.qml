HBrowserItemRuZiziListRenderer {}
