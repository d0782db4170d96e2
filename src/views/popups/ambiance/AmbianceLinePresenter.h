#pragma once

#include "components/widgets/selection/SelectionList.h"
#include "platform/Shared.h"
#include "views/popups/filters/FilterBoxes.h"
#include "views/popups/filters/FilterYearViewPresenter.h"

namespace tessarune {

struct AmbianceObjectItem;

/// One style of the ambiance being edited, with its share and filters; every change is sent at once. It belongs to
/// its record, not to the `PopEditAmbianceListAORenderer` that draws it, so a recycled row carries nothing over.
class AmbianceLinePresenter : public Presenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A row of the ambiance editor")
    /// What is typed goes out with the next save. The field shows the name as it is stored, so that a rename keeps
    /// every letter as typed.
    Q_PROPERTY(QString label MEMBER label_ NOTIFY labelChanged)
    Q_PROPERTY(QString picture READ picture CONSTANT)
    Q_PROPERTY(int percent READ percent NOTIFY saved)
    Q_PROPERTY(int genreCount READ genreCount NOTIFY saved)
    Q_PROPERTY(tessarune::FilterBoxes* boxes READ boxes CONSTANT)
    Q_PROPERTY(tessarune::SelectionList* languages READ languages CONSTANT)
    Q_PROPERTY(tessarune::FilterYearViewPresenter* years READ years CONSTANT)
    /// The service has told which filters the style can take.
    Q_PROPERTY(bool hasOffer MEMBER hasOffer_ NOTIFY hasOfferChanged)

public:
    /// The line is one that the service has saved: sent with id 0, it would be created again.
    AmbianceLinePresenter(Presenter* editor, Shared<AmbianceObjectItem> line);

    QString picture() const;
    int percent() const;
    int genreCount() const;
    FilterBoxes* boxes() { return &boxes_; }
    SelectionList* languages() { return &languages_; }
    FilterYearViewPresenter* years() { return &years_; }

    /// A row has received the line: asks for the style's filters, unless they are known or on their way.
    Q_INVOKABLE void askForFilters();
    Q_INVOKABLE void setShare(int percent);
    Q_INVOKABLE void chooseGenres();
    /// Asks first.
    Q_INVOKABLE void remove();
    /// Sends a name that has been typed since the last save.
    void checkLabel();

signals:
    void labelChanged();
    void hasOfferChanged();
    void saved();

private:
    void takeOffer(const Value& answer, const Caller& asker);
    void showLanguages();
    void setSelectedLangues();
    void takeYears(NoPayload, const Caller& filter);
    void callback_sous_genre(const QString& genres);
    /// Stores what the controls say in the record, and sends it.
    void save();
    void send();

    const Shared<AmbianceObjectItem> line_;
    QString label_;
    FilterBoxes boxes_;
    QStringList offeredLanguages_;
    SelectionList languages_;
    FilterYearViewPresenter years_{this};
    bool hasOffer_ = false;
    bool deletionAsked_ = false;
};

} // namespace tessarune
