#pragma once

#include "views/base/Presenter.h"

#include <QHash>
#include <QPointer>

class QFileInfo;

namespace tessarune {

/// Uploads and deletes the shop's two logos. Each is named by its file on the web server.
class LogosPresenter : public Presenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A section of the settings window")
    /// The pictures' addresses; empty once deleted.
    Q_PROPERTY(QString interfaceLogo READ interfaceLogo NOTIFY picturesChanged)
    Q_PROPERTY(QString standbyLogo READ standbyLogo NOTIFY picturesChanged)
    /// The logo whose bytes are on their way, and the share of them that has left, in per cent.
    Q_PROPERTY(QString sending MEMBER sending_ NOTIFY progressChanged)
    Q_PROPERTY(qreal progress MEMBER progress_ NOTIFY progressChanged)

public:
    static constexpr char UPLOAD_PERSO_LOGO[] = "perso_logo.jpg";
    static constexpr char UPLOAD_PERSO_LOGO_VEILLE[] = "perso_logo_veille.png";

    explicit LogosPresenter(Presenter* window);

    QString interfaceLogo() const { return shown_.value(UPLOAD_PERSO_LOGO); }
    QString standbyLogo() const { return shown_.value(UPLOAD_PERSO_LOGO_VEILLE); }

    Q_INVOKABLE void ev_open_selector(const QString& type);
    Q_INVOKABLE void ev_upload_delete(const QString& type);

signals:
    void picturesChanged();
    void progressChanged();

private:
    struct Errand;

    /// Loads that logo afresh; with the interface logo, both.
    void setLogoSource(const QString& type);
    void show(const QString& type, const QString& address);
    void upload(const QFileInfo& file);
    void showProgress(const QString& type, qreal percentage);
    QString folder() const;

    QHash<QString, QString> shown_;
    /// From the picker's opening to the script's answer; one upload runs at a time.
    QString currentUpload_;
    QString sending_;
    qreal progress_ = 0;
    QPointer<QObject> deletion_;
};

} // namespace tessarune
