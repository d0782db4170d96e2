#pragma once

#include <QMutex>
#include <QSet>
#include <QStringList>
#include <QTranslator>

class QQuickItem;

namespace tessarune::test {

/// Finds the texts of a scene that a user could not read. As a translator that translates nothing, it learns which
/// keys are asked for while it lives, also those put together at run time.
class TextInspector : private QTranslator {
public:
    TextInspector();

    /// One line for each key shown in place of its text, and for each of the bundle's texts that is cut short.
    /// Names and other data may be elided.
    QStringList faults(QQuickItem& root, const QString& locale) const;

private:
    QString translate(const char* context, const char* key, const char*, int) const override;
    bool isEmpty() const override { return false; }

    mutable QMutex mutex_;
    mutable QSet<QString> askedKeys_;
};

} // namespace tessarune::test
