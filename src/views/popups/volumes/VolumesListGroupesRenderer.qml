import Tessarune.Views

GroupRow {
    required property PopVolumesEditPresenter presenter

    groups: presenter.groups
    onDeleteRequested: presenter.deleteGroup(index)
}
