HBrowserItemSuggestionListRenderer {}
