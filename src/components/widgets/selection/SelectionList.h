#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace tessarune {

/// The items of a `ListCtrl` and which of them are selected. The list's owner holds it, so the selection does not
/// depend on the list being on screen.
class SelectionList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ rowCount NOTIFY itemsChanged)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY selectionChanged)

public:
    struct Item {
        QString label;
        QVariant value;
    };

    using QAbstractListModel::QAbstractListModel;

    const QList<Item>& items() const { return items_; }
    /// The new items start unselected.
    void setItems(QList<Item> items);

    bool hasSelection() const { return !selected_.isEmpty(); }
    /// In the order in which they were selected.
    const QList<int>& selectedIndices() const { return selected_; }
    QVariantList selectedValues() const;
    /// Indices that name no item are passed over.
    void setSelectedIndices(const QList<int>& indices);
    /// Selects the items that hold one of the values, in list order.
    void setSelectedValues(const QVariantList& values);
    void selectAll();
    void clearSelection() { setSelectedIndices({}); }

    /// A tap: takes one item into or out of the selection and leaves the others as they are.
    Q_INVOKABLE void toggle(int index);

    int rowCount(const QModelIndex& = {}) const override { return int(items_.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void itemsChanged();
    void selectionChanged();
    /// The user has changed the selection; what the owner sets does not raise it.
    void change();

private:
    QList<Item> items_;
    QList<int> selected_;
};

} // namespace tessarune
