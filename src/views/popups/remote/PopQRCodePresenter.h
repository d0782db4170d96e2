#pragma once

#include "views/base/WindowPresenter.h"

#include <QImage>

namespace tessarune {

/// Hands the account to the remote-control application on a phone: its address as a QR code, and in the browser.
/// The address carries the account's password, which that application needs; it is never logged nor shown as text.
/// The window goes at the first command that the remote control carries out.
class PopQRCodePresenter : public WindowPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++")
    /// One pixel for each module, without the quiet zone.
    Q_PROPERTY(QVariant code READ code CONSTANT)
    /// The remote control is switched on for this player.
    Q_PROPERTY(bool remoteControlOn MEMBER remoteControlOn_ CONSTANT)

public:
    explicit PopQRCodePresenter(const ViewContext& context);

    /// The remote-control application's address for the account logged in, in the current language.
    QString link() const;
    QVariant code() const { return code_; }
    Q_INVOKABLE void openInBrowser() const;

private:
    QImage code_;
    bool remoteControlOn_;
};

} // namespace tessarune
