#pragma once

#include "views/base/RowModel.h"
#include "views/base/WindowPresenter.h"
#include "views/popups/files/Places.h"

#include <QFileInfo>
#include <QPointer>

namespace tessarune {

/// What is asked of the file picker. Exactly one of the two handlers runs, unless `asker` has gone by then.
struct FileRequest {
    enum class Kind { File, Folder };

    const QObject* asker = nullptr;
    Kind kind = Kind::File;
    /// Empty for the picker's own.
    QString title;
    /// The files that are listed, such as "*.mp3" or "*.jpg *.jpeg", in any letter case.
    QString filter;
    std::function<void(const QFileInfo& choice)> chosen;
    /// Optional. Also runs, after an alert, when the picker cannot be opened.
    std::function<void()> cancelled;
};

/// Chooses a file or a folder of the device by touch.
///
///     PopFilePickerPresenter::browse(context(), {.asker = this, .filter = "*.mp3", .chosen = [this](auto& file) { …
///     }});
class PopFilePickerPresenter : public WindowPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString filter READ filter CONSTANT)
    Q_PROPERTY(bool wantsFolder READ wantsFolder CONSTANT)
    Q_PROPERTY(tessarune::Rows* places READ places CONSTANT)
    Q_PROPERTY(tessarune::Rows* entries READ entries CONSTANT)
    Q_PROPERTY(int place MEMBER place_ NOTIFY folderChanged)
    /// The way from the place to the folder that shows.
    Q_PROPERTY(QString trail READ trail NOTIFY folderChanged)
    Q_PROPERTY(bool canGoUp READ canGoUp NOTIFY folderChanged)
    /// The row of the selected file; -1 for none.
    Q_PROPERTY(int selected MEMBER selected_ NOTIFY selectedChanged)

public:
    static void browse(const ViewContext& context, FileRequest request);

    PopFilePickerPresenter(const ViewContext& context, FileRequest request);

    QString title() const { return request_.title; }
    QString filter() const { return request_.filter; }
    bool wantsFolder() const { return request_.kind == FileRequest::Kind::Folder; }
    Rows* places() { return &places_; }
    Rows* entries() { return &entries_; }
    QString trail() const;
    bool canGoUp() const { return !steps_.isEmpty(); }

    Q_INVOKABLE void openPlace(int row);
    /// Enters a folder, or selects a file.
    Q_INVOKABLE void openEntry(int row);
    Q_INVOKABLE void goUp();
    Q_INVOKABLE void choose();
    void dismiss() override;

signals:
    void folderChanged();
    void selectedChanged();

private:
    void findPlaces();
    QString folder() const;
    void list();

    const FileRequest request_;
    const QPointer<const QObject> asker_;
    RowModel<Place> places_{{"label", &Place::label}, {"iconName", &Place::iconName}};
    RowModel<QFileInfo> entries_;
    int place_ = 0;
    /// The folders entered below the place.
    QStringList steps_;
    int selected_ = -1;
};

} // namespace tessarune
