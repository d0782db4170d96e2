#pragma once

#include "support/Testing.h"
#include "support/demo/DemoService.h"

namespace tessarune::demo {

/// Calls the service's methods directly, with requests as the player builds them.
class ServiceTest : public testing::Test {
protected:
    /// The answer of a call that must be accepted.
    Record ok(const QString& method, const ValueList& arguments) {
        const Record answer = service.call(method, arguments);
        EXPECT_EQ(answer["code"], "OK") << method.toStdString() << ": " << answer["description"].toText().toStdString();
        return answer;
    }
    Record ok(const QString& method, const Record& request) { return ok(method, ValueList{request}); }

    Record configuration(int id = DemoShop::ID) {
        return ok("loadAllPlayerConfig", Record{{"ccc_id", id}, {"activity", "deco"}});
    }

    /// Monday 2 March 2026 at 10, unless `changes` says otherwise.
    Record playlist(const Record& changes = {}) {
        return ok("getPlaylist", joined({{"date", "2026-03-02"}, {"hour", 10}, {"ccc_id", DemoShop::ID}}, changes));
    }

    void play(const char* mode, const Value& id) {
        ok("saveCCConfigLastPlayed", Record{{"id", DemoShop::ID}, {"last_played_id", id}, {"last_played_type", mode}});
    }

    static QStringList column(const Value& rows, const char* name) {
        QStringList values;
        for (const Value& row : rows.toList())
            values.append(row[name].toText());
        return values;
    }

    test::DemoService service;
};

} // namespace tessarune::demo
