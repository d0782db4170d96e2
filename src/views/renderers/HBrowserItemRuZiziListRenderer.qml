HBrowserEditableCard {}
