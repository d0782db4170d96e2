#pragma once

#include <QAbstractItemModel>
#include <QFont>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace tessarune {

/// One choice among the entries of a list: the state of a button bar, a drop-down list or a combo box.
///
/// Unlike Qt's own controls it keeps its index when the list is replaced, as happens at each change of language, and a
/// user's choice leaves a binding of `currentIndex` in place.
class Choice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// An item model, or a list of texts, of maps or of objects.
    Q_PROPERTY(QVariant model MEMBER model_ WRITE setModel NOTIFY labelsChanged)
    /// The role, key or property that holds an entry's label.
    Q_PROPERTY(QString textRole MEMBER textRole_ WRITE setTextRole NOTIFY labelsChanged)
    Q_PROPERTY(QStringList labels READ labels NOTIFY labelsChanged)
    Q_PROPERTY(int count READ count NOTIFY labelsChanged)
    /// An entry's index, or a `Special`.
    Q_PROPERTY(int currentIndex MEMBER currentIndex_ WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(QString currentText READ currentText NOTIFY currentTextChanged)

public:
    enum Special {
        Nothing = -1,
        /// A text has been typed that is no entry's label.
        Unlisted = -2
    };
    Q_ENUM(Special)

    using QObject::QObject;

    void setModel(const QVariant& model);
    void setTextRole(const QString& role);
    void setCurrentIndex(int index);
    QStringList labels() const { return labels_; }
    int count() const { return int(labels_.size()); }
    QString currentText() const { return currentIndex_ == Unlisted ? typed_ : labels_.value(currentIndex_); }

    /// The user has picked an entry.
    Q_INVOKABLE void choose(int index);
    /// The user has typed a text. It must be a whole label, in any case.
    Q_INVOKABLE void enter(const QString& text);
    Q_INVOKABLE static qreal widestLabel(const QStringList& labels, const QString& prompt, const QFont& font);

signals:
    void labelsChanged();
    void currentIndexChanged();
    void currentTextChanged();
    /// The user has changed the choice.
    void activated(int index);

private:
    void readLabels();

    QVariant model_;
    QString textRole_ = "label";
    QStringList labels_;
    int currentIndex_ = Nothing;
    QString typed_;
    QAbstractItemModel* watchedModel_ = nullptr;
};

} // namespace tessarune
