#pragma once

#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <QString>

#include <functional>

namespace backend {

class Database;
class ProjectLayouts;
struct Session;

/// GET /projects/{id}/layout/presentation: what the client presentation shows besides the
/// drawings. The company and the client, the selections of the drawing (its cabinet line, the
/// colours, the backsplash and its boxes and appliances by wall) and the project's photoreal
/// pictures, of which the stand-in makes none.
class LayoutPresentation {
public:
    LayoutPresentation(Database &db, Records &records, ProjectLayouts &layouts)
        : _db(db)
        , _records(records)
        , _layouts(layouts)
    { }

    Response show(const Session &session, const QString &projectId);

private:
    Json company(std::int64_t companyId);
    Json selections(std::int64_t companyId, const Json &layout);
    Json areas(std::int64_t companyId, const Json &layout);
    // The cabinet list of one area: the boxes whose wall id `standsHere` accepts; none when it
    // holds nothing.
    Json area(std::int64_t companyId, const Json &boxes, const Json &id, const std::string &name,
        const std::function<bool(const Json &)> &standsHere);

    Database &_db;
    Records &_records;
    ProjectLayouts &_layouts;
};

} // namespace backend
