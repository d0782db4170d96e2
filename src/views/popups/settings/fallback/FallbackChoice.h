#pragma once

#include <QStringList>

namespace tessarune {

struct CCConfig;

/// The fallback folders that an account is offered, and those of them that are ticked.
class FallbackChoice {
public:
    static constexpr int MOST = 3;

    explicit FallbackChoice(const CCConfig& config);

    const QStringList& labels() const { return labels_; }
    const QList<bool>& ticked() const { return ticked_; }
    /// No further folder may be ticked. A stored choice may exceed the limit.
    bool isFull() const { return ticked_.count(true) >= MOST; }
    void toggle(int folder);
    /// The form in which the account stores it: "Jazz;Lounge;".
    QString text() const;

private:
    QString restriction_;
    QStringList labels_;
    QList<bool> ticked_;
};

} // namespace tessarune
