#pragma once

#include "backend/server/http_types.h"
#include "backend/server/resources.h"

#include <cstdint>

namespace backend {

struct Session;

/// The signed-in user's project card fields (`/me/preferences/kanban-card`) and project table
/// columns (`/me/preferences/project-table`): the defaults until stored. A stored list is the
/// list sent, of known keys only; each field keeps its zone, and orders are renumbered from 0
/// in the order sent (per zone for the card).
class CardPreferences {
public:
    explicit CardPreferences(Resources &resources)
        : _resources(resources)
    { }

    Response cardFields(const Session &session, const Request &request);
    Response tableColumns(const Session &session, const Request &request);

private:
    Json stored(const Session &session, const std::string &name, const Json &defaults);
    void store(const Session &session, const std::string &name, const Json &document);

    Resources &_resources;
};

} // namespace backend
