// A RuZizi in the side menu.
MenuRow {}
