#pragma once

#include "platform/Value.h"

namespace tessarune {

class Secrets;

/// A named key-value store of the device: one JSON object in one file, replaced atomically at every change. When the
/// file cannot be written the former copy stays, the console says so once until a write succeeds again, and the value
/// still holds for the rest of the run.
class Store {
public:
    /// Reads the file. One that is not a JSON object is set aside, and the store starts empty.
    Store(QString path, const Secrets& secrets);
    Q_DISABLE_COPY_MOVE(Store)

    bool contains(QAnyStringView key) const { return values_.contains(key); }
    /// The value in clear, whether or not it was sealed; none when it is absent or cannot be unsealed.
    Value value(QAnyStringView key) const;
    /// The list held as JSON text under `key`. A text that is no such list reads as empty, and a copy of the file is
    /// set aside before a later write can lose it.
    ValueList jsonList(QAnyStringView key);

    void set(const QString& key, const Value& value) { set({{key, value}}); }
    /// Sets several values in one write.
    void set(const Record& values);
    void remove(QAnyStringView key);

    /// The form in which to `set` a value that holds a password.
    Value sealed(const Value& value) const;

private:
    void setAside();
    void write();

    QString path_;
    const Secrets& secrets_;
    Record values_;
    /// The latest write failed.
    bool isFailing_ = false;
};

} // namespace tessarune
