#pragma once

#include "backend/server/body_shape.h"
#include "backend/server/route_right.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace backend {

/// A row of a route table as the description reads it.
struct DescribedRow {
    QByteArray method; // empty: any method
    QString pattern;
    RouteRight right;
    BodyShape body;
    bool checksOnly = false;
};

/// The OpenAPI 3.1 description of the rows: every path a row with a method answers, its right,
/// the body a write takes and the envelopes it answers with. The rows are in table order; where
/// two name the same method and path, the first one's right is asked first and is the one
/// described, and the body is the first one declared (a row that only checks takes none). Paths
/// that end in `*` (areas the stand-in lacks, refusals) are left out.
Json describeApi(const std::vector<DescribedRow> &rows);

} // namespace backend
