#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/resources.h"

#include <cstdint>
#include <optional>
#include <string>

namespace backend {

class BodyShape;
struct Session;

/// The company's room visualizer: its settings (the defaults until saved) with the scenes it
/// may offer and the snippet for the company's web site, and the page the widget shows, which
/// anyone may open.
class VisualizerSettings {
public:
    VisualizerSettings(Database &db, Resources &resources)
        : _db(db)
        , _resources(resources)
    { }

    Response show(const Session &session);
    Response save(const Session &session, const Request &request);
    /// The widget's page for `?company=`: 404 for a company that is not there.
    Response widgetPage(const Request &request);

private:
    Json stored(std::int64_t companyId);
    Json withReadOnly(std::int64_t companyId, Json settings);

    Database &_db;
    Resources &_resources;
};

/// What a save of the visualizer settings takes (PUT /visualizer/settings).
const BodyShape &visualizerSettingsBody();

/// Why `origin` may not embed the visualizer: it must be `http(s)://host[:port]` and no more;
/// none when it may.
std::optional<std::string> embedOriginRefusal(const std::string &origin);

} // namespace backend
