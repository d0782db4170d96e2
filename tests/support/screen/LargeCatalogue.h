#pragma once

#include "support/demo/DemoService.h"

namespace tessarune::test {

/// Gives the demo shop that many more RuZizis, "Playlist 001" and so on.
inline void addRuzizis(DemoService& service, int count) {
    service.edit([count](demo::Database& db) {
        for (int number = 1; number <= count; ++number)
            db.radios.insert({{"RAD_CLIENTID", demo::DemoShop::CLIENT_ID},
                              {"RAD_NAME", QString::asprintf("Playlist %03d", number)},
                              {"RAD_PICNUM", 1 + number % 75}});
    });
}

} // namespace tessarune::test
