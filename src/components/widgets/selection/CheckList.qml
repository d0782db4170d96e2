// The account copy tool's name for `ListCtrl`.
ListCtrl {}
