HBrowserRadioCard {}
