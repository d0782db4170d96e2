HBrowserItemGenreListRenderer {}
