#pragma once

#include "views/base/Presenter.h"
#include "views/base/RowModel.h"

namespace tessarune {

struct AmbianceItem;
struct CCModelGroupeItem;
struct Radio;

/// The side menu: the shop's logo and the ways into the editors, as far as the account's rights go.
class LeftMenuPresenter : public Presenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A region of the player screen")
    /// The open section: "ruzizi", "ambiance", "programmes" or "communication"; "normal" for none.
    Q_PROPERTY(QString state MEMBER state_ NOTIFY stateChanged)
    Q_PROPERTY(QString logo MEMBER logo_ NOTIFY logoChanged)
    Q_PROPERTY(bool fallback READ isFallback NOTIFY fallbackChanged)
    Q_PROPERTY(bool updateAvailable READ isUpdateAvailable NOTIFY updateAvailableChanged)
    Q_PROPERTY(bool mayFind MEMBER mayFind_ NOTIFY rightsChanged)
    Q_PROPERTY(bool hasRuzizis MEMBER hasRuzizis_ NOTIFY rightsChanged)
    Q_PROPERTY(bool hasAmbiances MEMBER hasAmbiances_ NOTIFY rightsChanged)
    Q_PROPERTY(bool hasGrids MEMBER hasGrids_ NOTIFY rightsChanged)
    Q_PROPERTY(bool hasAnnouncements MEMBER hasAnnouncements_ NOTIFY rightsChanged)
    Q_PROPERTY(bool hasMessages MEMBER hasMessages_ NOTIFY rightsChanged)
    Q_PROPERTY(bool hasVolumes MEMBER hasVolumes_ NOTIFY rightsChanged)
    Q_PROPERTY(tessarune::Rows* ruzizis READ ruzizis CONSTANT)
    Q_PROPERTY(tessarune::Rows* ambiances READ ambiances CONSTANT)
    Q_PROPERTY(tessarune::Rows* grids READ grids CONSTANT)

public:
    explicit LeftMenuPresenter(Presenter* screen);

    bool isFallback() const;
    bool isUpdateAvailable() const;
    Rows* ruzizis() { return &ruzizis_; }
    Rows* ambiances() { return &ambiances_; }
    Rows* grids() { return &grids_; }

    /// Opens that section, or closes it if it is the open one.
    Q_INVOKABLE void toggle(const QString& section);

    Q_INVOKABLE void editRuzizi(int row);
    Q_INVOKABLE void editAmbiance(int row);
    Q_INVOKABLE void editGrid(int row);
    Q_INVOKABLE void addRuzizi();
    Q_INVOKABLE void addAmbiance();
    Q_INVOKABLE void addGrid();
    Q_INVOKABLE void editAnnouncements();
    Q_INVOKABLE void editMessages();
    Q_INVOKABLE void showCalendar();
    Q_INVOKABLE void editVolumes();
    Q_INVOKABLE void findMusic();
    Q_INVOKABLE void update();

    /// A shop that has uploaded no logo gets the one that the service chose for it.
    Q_INVOKABLE void logoFailed(int httpStatus);

signals:
    void stateChanged();
    void logoChanged();
    void fallbackChanged();
    void updateAvailableChanged();
    void rightsChanged();

private:
    void configure();
    void reloadLogo();
    QString ownLogo() const;
    void narrow(const QString& text);

    QString state_ = "normal";
    QString logo_;
    bool mayFind_ = false;
    bool hasRuzizis_ = false, hasAmbiances_ = false, hasGrids_ = false;
    bool hasAnnouncements_ = false, hasMessages_ = false, hasVolumes_ = false;
    RowModel<Radio> ruzizis_;
    RowModel<AmbianceItem> ambiances_;
    RowModel<CCModelGroupeItem> grids_;
};

} // namespace tessarune
