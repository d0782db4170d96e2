// An ambiance in the side menu.
MenuRow {}
