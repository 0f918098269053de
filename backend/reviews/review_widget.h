#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

namespace backend {

/// The reviews panel a company embeds on its web site with the snippet of its review settings.
/// `GET /widget/reviews.js` (at the origin, no session) puts into the element
/// `tv-reviews-widget` a frame of `GET /widget/reviews.html` carrying the element's `data-`
/// options; the page lists the company's featured approved reviews, newest first and escaped,
/// at most `limit` of them (1 to 100), in the theme asked for, with or without their stars and
/// dates, or says that the panel is switched off. 404 for no such company.
class ReviewWidget {
public:
    ReviewWidget(Database &db, Records &records)
        : _db(db)
        , _records(records)
    { }

    static Response script();
    Response page(const Request &request);

private:
    Database &_db;
    Records &_records;
};

} // namespace backend
