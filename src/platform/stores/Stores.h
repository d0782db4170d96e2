#pragma once

#include "platform/stores/Store.h"

#include <map>

namespace tessarune {

/// The device's named stores, each the file "<folder>/<name>.json".
class Stores {
public:
    Stores(QString folder, const Secrets& secrets) : folder_(std::move(folder)), secrets_(secrets) {}

    /// The one object of that store, read at first use. No file is made before the first write.
    Store& open(const QString& name) {
        return open_.try_emplace(name, folder_ + '/' + name + ".json", secrets_).first->second;
    }

private:
    QString folder_;
    const Secrets& secrets_;
    std::map<QString, Store> open_;
};

} // namespace tessarune
