#pragma once

#include "models/DatedGroup.h"

#include <array>

namespace tessarune {

/// A programming grid. The default grid is known by its label, not by its id.
struct CCModelGroupeItem : DatedGroup {
    CCModelGroupeItem() { id = 0; }
    explicit CCModelGroupeItem(const Record& record);

    Record object() const;

    int picnum = 1;
};

/// One element of a grid: a radio, a RuZizi or an ambiance, with the hours in which it plays on each weekday.
/// It is edited, and saved, one weekday at a time.
class CCModelItem : public QObject {
    Q_OBJECT

public:
    static constexpr char GRID_TYPE_RADIO[] = "radio";
    static constexpr char GRID_TYPE_GENRE[] = "genre";
    static constexpr char GRID_TYPE_RUZIZI[] = "ruzizi";
    static constexpr char GRID_TYPE_AMBIANCE[] = "ambiance";

    CCModelItem() = default;
    explicit CCModelItem(const Record& record);

    /// One of the four kinds; none when the element names no source.
    NullableText type() const;

    /// Makes `day` the edited day and loads its hours. Announces nothing.
    void selectRecordsetForDay(int day);
    /// The flags "h0" to "h23" of the edited day; all off until a day has been selected.
    bool hour(int hour) const;
    /// Also rewrites the edited day's mask.
    void setHour(int hour, bool on);
    bool hasAnyHour() const { return hours_ != 0; }

    /// Carries the hours of the edited day only.
    Record object() const;

    int id = 0;
    int ccr_id = 0;
    int rad_id = 0;
    int amb_id = 0;
    int modgrp_id = 0;
    QDate dd, df;
    /// The hour mask of each weekday, from place 1 (Sunday) to place 7 (Saturday); place 0 stays empty.
    std::array<QString, 8> days;
    NullableText label = "-";
    NullableText labelRadio;
    /// The type of the element's radio, with its window of hours and its position.
    NullableText rad_type;
    int start = 0, end = 0;
    int position = 0;
    int picnum = 0;
    /// The edited day.
    int setted_day = 1;

signals:
    /// An hour flag has changed, for instance because another element has taken the hour.
    void propertyChange(const QString& name, const QVariant& oldValue, const QVariant& newValue);

private:
    QString hoursMask() const;

    /// Bit H is hour H.
    quint32 hours_ = 0;
};

/// The account's grids, and the elements of them all.
struct CCModels {
    /// Replaces everything by the `groupes` and `result_modeles` of an answer.
    void load(const Record& answer);

    ObservableList<CCModelGroupeItem> lstModelsGroupes;
    ObservableList<CCModelItem> lstModels;
};

namespace Tools {

/// Whether the element plays in any hour of any weekday.
bool hasProgrammation(const CCModelItem& element);

} // namespace Tools
} // namespace tessarune
