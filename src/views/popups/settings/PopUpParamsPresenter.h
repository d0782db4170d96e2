#pragma once

#include "views/base/WindowPresenter.h"
#include "views/login/LanguageSelectorPresenter.h"
#include "views/popups/settings/accounts/AccountCopyToolPresenter.h"
#include "views/popups/settings/branding/LogosPresenter.h"
#include "views/popups/settings/branding/StandbyLookPresenter.h"
#include "views/popups/settings/fallback/FallbackChoicePresenter.h"
#include "views/popups/settings/form/AccountSectionPresenter.h"
#include "views/popups/settings/form/ShopHoursPresenter.h"
#include "views/popups/settings/manager/ManagerPresenter.h"

namespace tessarune {

/// The settings window: which page shows, and the save that gathers its sections. It needs an account.
class PopUpParamsPresenter : public WindowPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(tessarune::AccountSectionPresenter* account READ account CONSTANT)
    Q_PROPERTY(tessarune::ShopHoursPresenter* hours READ hours CONSTANT)
    Q_PROPERTY(tessarune::FallbackChoicePresenter* fallback READ fallback CONSTANT)
    Q_PROPERTY(tessarune::LogosPresenter* logos READ logos CONSTANT)
    Q_PROPERTY(tessarune::StandbyLookPresenter* standby READ standby CONSTANT)
    Q_PROPERTY(tessarune::ManagerPresenter* manager READ manager CONSTANT)
    Q_PROPERTY(tessarune::LanguageSelectorPresenter* language READ language CONSTANT)
    /// Made the first time it shows; null until then.
    Q_PROPERTY(tessarune::AccountCopyToolPresenter* accountCopy READ accountCopy NOTIFY stateChanged)
    Q_PROPERTY(bool remoteControl MEMBER remoteControl_ NOTIFY remoteControlChanged)
    Q_PROPERTY(bool startAtLogin READ startAtLogin WRITE setStartAtLogin NOTIFY startAtLoginChanged)
    Q_PROPERTY(bool offersStartAtLogin READ offersStartAtLogin CONSTANT)
    Q_PROPERTY(bool offersFallback MEMBER offersFallback_ CONSTANT)
    Q_PROPERTY(bool offersAccountCopy READ offersAccountCopy CONSTANT)
    Q_PROPERTY(bool offersLogos READ offersLogos NOTIFY stateChanged)
    Q_PROPERTY(bool offersStandby READ offersStandby NOTIFY stateChanged)

public:
    /// The form, the PIN keypad, the feature rights, the account copy tool.
    enum State { Normal, Pass, Admin, AccountCopy };
    Q_ENUM(State)

    explicit PopUpParamsPresenter(const ViewContext& context);

    State state() const { return state_; }
    AccountSectionPresenter* account() { return &account_; }
    ShopHoursPresenter* hours() { return &hours_; }
    FallbackChoicePresenter* fallback() { return &fallback_; }
    LogosPresenter* logos() { return &logos_; }
    StandbyLookPresenter* standby() { return &standby_; }
    ManagerPresenter* manager() { return &manager_; }
    AccountCopyToolPresenter* accountCopy() { return accountCopy_; }
    LanguageSelectorPresenter* language() { return &language_; }

    bool startAtLogin() const;
    /// Takes effect at once.
    void setStartAtLogin(bool on);
    bool offersStartAtLogin() const;
    bool offersAccountCopy() const;
    bool offersLogos() const;
    bool offersStandby() const;

    Q_INVOKABLE void showForm() { enter(Normal); }
    Q_INVOKABLE void showKeypad() { enter(Pass); }
    Q_INVOKABLE void showAccountCopy();
    Q_INVOKABLE void ev_clic_save();
    /// Opens the fallback folders in a window of their own.
    void ev_clicSecours();

signals:
    void stateChanged();
    void remoteControlChanged();
    void startAtLoginChanged();

private:
    void enter(State state);
    bool asksForFallback() const { return offersFallback_ && fallback_.offersAny(); }
    /// The alert of the first check that fails; empty when the form can be saved.
    QString problem() const;
    void handler_account_saved();

    State state_ = Normal;
    AccountSectionPresenter account_{this};
    ShopHoursPresenter hours_{this};
    FallbackChoicePresenter fallback_{this};
    LogosPresenter logos_{this};
    StandbyLookPresenter standby_{this};
    ManagerPresenter manager_{this};
    AccountCopyToolPresenter* accountCopy_ = nullptr;
    /// Switches at once.
    LanguageSelectorPresenter language_{this};
    bool remoteControl_;
    bool offersFallback_;
    /// Stays up through a refused save, after which the configuration no longer shows the difference.
    bool fallbackChanged_ = false;
};

} // namespace tessarune
