#pragma once

#include "platform/Value.h"
#include "platform/http/HttpTransfer.h"
#include "views/base/WindowPresenter.h"

#include <QFileInfo>

namespace tessarune {

/// Uploads one of the shop's own recordings to the web server's script, then registers it with the service. The two
/// kinds, messages and announcements, are the two thin variants below.
class UploadPresenter : public WindowPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    /// The chosen file's name; empty for none.
    Q_PROPERTY(QString fileName READ fileName NOTIFY fileChanged)
    /// While the file travels, or is being registered: the save and close controls wait.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(qreal progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QString progressText READ progressText NOTIFY progressChanged)

public:
    /// The largest file taken, in bytes.
    static constexpr qint64 LARGEST_FILE = 2 * 1024 * 1024;

    struct Kind {
        /// Of the script and of the folder: "message" or "annonce".
        QString folder;
        /// The text key of the name field's preset.
        const char* preset;
        /// Whether the preset itself is refused as a name.
        bool presetRefused;
        /// The `type` of the record that is registered.
        QString type;
    };

    QString name() const { return name_; }
    void setName(const QString& name);
    QString fileName() const { return file_.fileName(); }
    bool busy() const { return uploading_ || registering_; }
    qreal progress() const { return progress_; }
    QString progressText() const;

    Q_INVOKABLE void browse();
    Q_INVOKABLE void save();
    void dismiss() override;

    /// The record by which the service learns of a stored file; `answer` is what the script said of it.
    static Record registration(const Kind& kind, const Record& answer, int clientid, const QString& webBase,
                               const QString& label);

signals:
    void nameChanged();
    void fileChanged();
    void busyChanged();
    void progressChanged();

protected:
    UploadPresenter(const ViewContext& context, Kind kind);
    virtual void registerFile(const Record& recording) = 0;
    /// The service has taken the file.
    void registered();

private:
    void take(const QFileInfo& file);
    void answered(const HttpResult& result);
    void setProgress(qreal percentage);
    void setBusy(bool uploading, bool registering);

    const Kind kind_;
    QString name_;
    QFileInfo file_;
    bool uploading_ = false, registering_ = false;
    qreal progress_ = 0;
    HttpTransfer transfer_;
};

/// A message of the shop's own, for its fixed messages.
class PopUploadMessagePresenter : public UploadPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++")

public:
    static const Kind KIND;
    explicit PopUploadMessagePresenter(const ViewContext& context);

private:
    void registerFile(const Record& recording) override;
};

/// An announcement of the shop's own, as a slot without plays.
class PopUploadAnnoncePresenter : public UploadPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++")

public:
    static const Kind KIND;
    explicit PopUploadAnnoncePresenter(const ViewContext& context);

private:
    void registerFile(const Record& recording) override;
};

} // namespace tessarune
