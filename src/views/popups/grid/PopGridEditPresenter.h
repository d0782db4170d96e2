#pragma once

#include "views/base/EditorPresenter.h"
#include "views/popups/grid/GridElementsPresenter.h"
#include "views/popups/grid/PopGridAddElementPresenter.h"
#include "views/popups/groups/DayBarPresenter.h"
#include "views/popups/groups/GroupFormPresenter.h"
#include "views/popups/pictures/PictureChoicePresenter.h"

namespace tessarune {

/// The editor of a programme. Its name, picture and period are checked and saved when it is left; its elements and
/// their hours are saved as they change.
class PopGridEditPresenter : public EditorPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(tessarune::PictureChoicePresenter* picture READ picture CONSTANT)
    Q_PROPERTY(tessarune::GroupFormPresenter* form READ form CONSTANT)
    Q_PROPERTY(tessarune::DayBarPresenter* days READ days CONSTANT)
    Q_PROPERTY(tessarune::GridElementsPresenter* elements READ elements CONSTANT)
    Q_PROPERTY(tessarune::PopGridAddElementPresenter* addPanel READ addPanel CONSTANT)

public:
    PopGridEditPresenter(const ViewContext& context, Shared<CCModelGroupeItem> grid, Shared<GridEditorMemory> memory);

    /// Shows another programme.
    void setCcmgi(Shared<CCModelGroupeItem> grid);

    QString title() const;
    PictureChoicePresenter* picture() { return &picture_; }
    GroupFormPresenter* form() { return &form_; }
    DayBarPresenter* days() { return &days_; }
    GridElementsPresenter* elements() { return &elements_; }
    PopGridAddElementPresenter* addPanel() { return &addPanel_; }

    Q_INVOKABLE void play();

signals:
    void titleChanged();

private:
    bool mayLeave() override;
    bool save();

    void resumeAsLeft();
    void showElements();
    void followReplacedRecords();
    void addElement(const Shared<CCModelItem>& element);

    const Shared<GridEditorMemory> memory_;
    Shared<CCModelGroupeItem> ccmgi_;
    PictureChoicePresenter picture_;
    GroupFormPresenter form_{this};
    DayBarPresenter days_{this};
    GridElementsPresenter elements_{this, *memory_};
    PopGridAddElementPresenter addPanel_{this, *memory_};
    Subscriptions onAddPanel_;
    /// What the add panel asked for, until the service's answer shows it.
    Shared<CCModelItem> awaited_;
};

} // namespace tessarune
