#pragma once

#include "demo/data/Catalogue.h"
#include "demo/data/Database.h"

#include <QDate>

namespace tessarune::demo {

/// The radios, the recordings, the demo shop and its siblings. Whatever has dates lies three weeks or more after
/// `today`, but for one advertising campaign, which is running.
Database seedDatabase(const Catalogue& catalogue, QDate today);

} // namespace tessarune::demo
