#pragma once

// An account's radios, each with its own model items, and a selector of one day and one model over them. The core has
// a place for these records, which no answer of the service fills at present.

#include "helpers/PickItem.h"
#include "models/CCModels.h"

namespace tessarune {

struct CCRadioItem {
    CCRadioItem() = default;
    explicit CCRadioItem(const Record& record);

    const Shared<CCModelItem>& CC_CurentModel() const { return currentModel_; }
    /// Selects the radio's first model item with the label of `model`, if it has one.
    void setCC_CurentModel(const CCModelItem& model);
    /// The distinct labels of the model items.
    PickList ModelsNames() const;
    Record object() const;

    int id = 0;
    int clientid = 0;
    int rad_id = 0;
    bool commune = false;
    NullableText label = "-";
    int start = 0, end = 0;
    ObservableList<CCModelItem> listModelItems;

private:
    Shared<CCModelItem> currentModel_;
};

struct CCRadios {
    CCRadios() = default;
    explicit CCRadios(const Record& record);

    bool toph = false;
    bool add_radio = false;
    bool auto_creneau = false;
    int mini_creneau = 0;
    ObservableList<CCRadioItem> listRadioItems;
    PickList ModelsNames;
    ObservableList<CCModelItem> listModels;
};

class Selector {
public:
    /// `radios` is null while no account is loaded.
    explicit Selector(Shared<CCRadios> radios = nullptr) : radios_(std::move(radios)) {}

    /// 1 = Sunday to 7 = Saturday.
    int jour() const { return jour_; }
    void setJour(int jour);
    const QString& model() const { return model_; }
    void setModel(const QString& model);
    bool filterShowOnlySelected() const { return showOnlySelected_; }
    void setFilterShowOnlySelected(bool on);

    /// The radio that the model plays in that hour; 0 and the empty text when there is none.
    int getSelectedRadioId(int hour) const;
    QString getSelectedRadioName(int hour) const;

    /// The model's items, switched to the day; only those that have an hour while the filter is on.
    ObservableList<CCModelItem> selectorItems;
    Shared<CCModelItem> selectedCCModelItem;
    Shared<CCModelItem> selectedCCModelItemUnset = std::make_shared<CCModelItem>();
    QString selectedCCModeldataField;

private:
    void rebuild();
    void applyFilter();
    Shared<CCModelItem> itemPlayingAt(int hour) const;

    Shared<CCRadios> radios_;
    int jour_ = 2;
    QString model_ = "Normal";
    bool showOnlySelected_ = false;
    SharedList<CCModelItem> unfiltered_;
};

} // namespace tessarune
