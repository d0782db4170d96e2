#pragma once

#include "models/CCPubs.h"
#include "views/base/Presenter.h"
#include "views/base/RowModel.h"

#include <map>
#include <memory>

namespace tessarune {

/// The announcements tab: the account's slots, each changed at once, and the blacklist panel of a folder slot. The
/// panel's state is kept in the slot, so that a recycled row shows it right.
class PopCommAnnoncePresenter : public Presenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A tab of the communications window")
    Q_PROPERTY(tessarune::Rows* rows READ rows CONSTANT)
    /// The files of the one panel that is open.
    Q_PROPERTY(tessarune::Rows* files READ files CONSTANT)
    Q_PROPERTY(bool loaded READ loaded NOTIFY rightsChanged)
    Q_PROPERTY(bool mayEdit READ mayEdit NOTIFY rightsChanged)
    Q_PROPERTY(bool mayUpload READ mayUpload NOTIFY rightsChanged)

public:
    explicit PopCommAnnoncePresenter(Presenter* window);

    Rows* rows() { return &rows_; }
    Rows* files() { return &files_; }
    bool loaded() const;
    bool mayEdit() const;
    bool mayUpload() const;

    Q_INVOKABLE void setEnabled(int row, bool enabled);
    Q_INVOKABLE void setPlaysPerHour(int row, int plays);
    Q_INVOKABLE void prelisten(int row);
    Q_INVOKABLE void remove(int row);
    Q_INVOKABLE void editPeriods(int row);
    /// Opens the panel of a folder slot, or closes it.
    Q_INVOKABLE void toggleFolder(int row);
    /// `plays` is the box of the file: ticked while it is not blacklisted.
    Q_INVOKABLE void setFilePlays(int file, bool plays);
    Q_INVOKABLE void prelistenFile(int file);
    Q_INVOKABLE void upload();

signals:
    void rightsChanged();

private:
    void setDatas();
    void showFolder(const SharedList<MediaMP3>& files, const QObject* caller);
    void close(CCPubItem& slot);
    void show(const Shared<CCPubItem>& slot);
    /// Its panel is opening: the files asked for are still on their way.
    bool awaited(const Shared<CCPubItem>& slot) const;
    void send(const Shared<CCPubItem>& slot);
    void play(const MediaMP3& media);

    RowModel<CCPubItem> rows_;
    RowModel<MediaMP3> files_;
    /// The slot whose panel shows its files.
    Shared<CCPubItem> open_;
    /// Each folder asked for, by the caller named in the request, so that an answer finds its own slot.
    std::map<const QObject*, std::pair<std::unique_ptr<QObject>, Shared<CCPubItem>>> asked_;
};

} // namespace tessarune
