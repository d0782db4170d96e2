#pragma once

#include "views/base/Presenter.h"

#include <QStringList>

Q_MOC_INCLUDE("views/browser/HBrowserPresenter.h")

namespace tessarune {

class HBrowserPresenter;

/// The middle of the home screen: the search, the sensitive-content box and the sections; or the fallback notice.
class MainContentPresenter : public Presenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A region of the player screen")
    /// The `mode` of each section that the account's rights allow, from top to bottom.
    Q_PROPERTY(QStringList sections MEMBER sections_ NOTIFY sectionsChanged)
    Q_PROPERTY(bool hidesSensitive READ hidesSensitive NOTIFY hidesSensitiveChanged)
    Q_PROPERTY(bool fallback READ isFallback NOTIFY fallbackChanged)
    Q_PROPERTY(QString supportEmail READ supportEmail CONSTANT)
    Q_PROPERTY(QString supportPhone READ supportPhone CONSTANT)

public:
    explicit MainContentPresenter(Presenter* screen);

    bool hidesSensitive() const;
    bool isFallback() const;
    QString supportEmail() const;
    QString supportPhone() const;

    /// The section of that `mode`; it is made when first asked for, and kept.
    Q_INVOKABLE tessarune::HBrowserPresenter* browser(const QString& mode);
    Q_INVOKABLE void find(const QString& text);
    Q_INVOKABLE void toggleSensitive();
    Q_INVOKABLE void writeToSupport();
    Q_INVOKABLE void callSupport();

signals:
    void sectionsChanged();
    void hidesSensitiveChanged();
    void fallbackChanged();
    /// A search has left something in the section of that place in `sections`, and in none above it.
    void firstMatchFound(int section);

private:
    void configure();

    QStringList sections_;
    QHash<QString, HBrowserPresenter*> browsers_;
};

} // namespace tessarune
