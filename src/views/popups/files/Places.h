#pragma once

#include <QList>
#include <QString>

namespace tessarune {

/// A folder from which the file picker starts, and above which it does not go.
struct Place {
    QString label;
    QString iconName;
    QString path;
};

/// Those of the user's usual folders, then of the removable drives, that can be read just now.
QList<Place> devicePlaces(const QString& documentsFolder);

} // namespace tessarune
