#pragma once

#include "demo/methods/Context.h"

#include <functional>
#include <utility>

namespace tessarune::demo {

/// A remote method: a function of the context and its arguments, which gives the members of the answer besides `code`.
struct Method {
    template <typename... Arguments>
    Method(const char* name, Record (*function)(Context&, Arguments...))
        : name(name), argumentCount(sizeof...(Arguments)) {
        run = [function](Context& context, const ValueList& arguments) {
            return [&]<size_t... I>(std::index_sequence<I...>) {
                return function(context, arguments[I]...);
            }
            (std::index_sequence_for<Arguments...>());
        };
    }

    QString name;
    int argumentCount;
    std::function<Record(Context&, const ValueList&)> run;
};

using Methods = QList<Method>;

// One function, and one file, for each domain.
Methods accountMethods();
Methods accountToolMethods();
Methods ambianceMethods();
Methods gridMethods();
Methods messageMethods();
Methods playlistMethods();
Methods pubMethods();
Methods ruziziMethods();
Methods searchMethods();
Methods volumeMethods();

// Each domain's share of the answer to loadAllPlayerConfig.
Record ambiancesOf(const Context& context, const Value& accountId);
Record gridsOf(const Context& context, const Value& clientId, const Value& activity);
Record messagesOf(const Context& context, const Value& clientId);
Record pubsOf(const Context& context, const Value& clientId);
Record ruzizisOf(const Context& context, const Value& clientId);
Record volumesOf(const Context& context, const Value& clientId);

/// The recordings that a slot plays in turn: those of its folder, or its one media.
Rows mediaOfPub(const Context& context, const Value& type, const Value& folder, const Value& mediaId);
/// A RuZizi's rows of `ruziziTracks`, by position.
Rows tracksOfRuzizi(const Database& db, const Value& radioId);
/// The tracks that a line of an ambiance draws on.
TrackFilter filterOfLine(const Record& line);

} // namespace tessarune::demo
