#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace tessarune {

/// The rows of a list on screen, whatever their records: the type under which a presenter offers a `RowModel` to QML.
class Rows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters own their rows")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    int count() const { return static_cast<int>(entries_.size()); }

    /// Has every row, or one, read its roles again.
    void refresh();
    void refresh(int row);

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : count(); }

signals:
    void countChanged();

protected:
    struct Entry {
        /// Rows with the same key before and after a change are the same row.
        qint64 key;
        std::shared_ptr<void> record;
    };

    /// Tells the view only what differs, so that it keeps its place and the delegates of the rows that stay.
    void setEntries(const QList<Entry>& wanted);
    const QList<Entry>& entries() const { return entries_; }

private:
    void removeAllBut(const QSet<qint64>& wanted);
    void arrange(const QList<Entry>& wanted);

    QList<Entry> entries_;
};

} // namespace tessarune
