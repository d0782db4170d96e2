#pragma once

#include "controllers/StandbyLook.h"
#include "views/base/Presenter.h"

#include <QColor>

namespace tessarune {

/// The look of this device's standby screen, and its preview. Every change is stored at once, except that a slider's
/// waits for `store`, at the end of its drag.
class StandbyLookPresenter : public Presenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A section of the settings window")
    Q_PROPERTY(qreal position READ position WRITE setPosition NOTIFY changed)
    Q_PROPERTY(qreal overlayOpacity READ overlayOpacity WRITE setOverlayOpacity NOTIFY changed)
    Q_PROPERTY(QColor overlayColor READ overlayColor WRITE setOverlayColor NOTIFY changed)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY changed)
    Q_PROPERTY(bool showsDate READ showsDate WRITE setShowsDate NOTIFY changed)
    Q_PROPERTY(bool showsTime READ showsTime WRITE setShowsTime NOTIFY changed)
    Q_PROPERTY(bool showsTitle READ showsTitle WRITE setShowsTitle NOTIFY changed)
    Q_PROPERTY(QString pictureFolder READ pictureFolder NOTIFY changed)
    /// As of the latest change: the preview is a still picture.
    Q_PROPERTY(QString date READ date NOTIFY changed)
    Q_PROPERTY(QString time READ time NOTIFY changed)

public:
    /// Stores the defaults on a device that has no look yet.
    explicit StandbyLookPresenter(Presenter* window);

    qreal position() const { return look_.position; }
    qreal overlayOpacity() const { return look_.overlayOpacity; }
    QColor overlayColor() const { return look_.overlayColor; }
    QColor textColor() const { return look_.textColor; }
    bool showsDate() const { return look_.showsDate; }
    bool showsTime() const { return look_.showsTime; }
    bool showsTitle() const { return look_.showsTitle; }
    QString pictureFolder() const { return look_.pictureFolder; }
    QString date() const;
    QString time() const;

    void setPosition(qreal share) { change(look_.position, share, &StandbyLookPresenter::changed); }
    void setOverlayOpacity(qreal share) { change(look_.overlayOpacity, share, &StandbyLookPresenter::changed); }
    void setOverlayColor(const QColor& color) { keep(look_.overlayColor, color.rgb() & RGB_MASK); }
    void setTextColor(const QColor& color) { keep(look_.textColor, color.rgb() & RGB_MASK); }
    void setShowsDate(bool on) { keep(look_.showsDate, on); }
    void setShowsTime(bool on) { keep(look_.showsTime, on); }
    void setShowsTitle(bool on) { keep(look_.showsTitle, on); }

    Q_INVOKABLE void chooseFolder();
    Q_INVOKABLE void clearFolder() { keep(look_.pictureFolder, QString()); }
    Q_INVOKABLE void store();
    /// Redraws the preview.
    void setSeeMode() { emit changed(); }

signals:
    void changed();

private:
    template <class Field>
    void keep(Field& field, const Field& value) {
        field = value;
        store();
        setSeeMode();
    }

    StandbyLook look_;
};

} // namespace tessarune
