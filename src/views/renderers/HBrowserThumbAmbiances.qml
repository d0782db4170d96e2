HBrowserItemAmbiancesListRenderer {}
