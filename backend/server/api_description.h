#pragma once

#include "backend/server/body_shape.h"
#include "backend/server/route_right.h"
#include "backend/server/route_table.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace backend {

/// A row of a route table as the description reads it.
struct DescribedRow {
    QByteArray method; // empty: any method
    QString pattern;
    RouteRight right;
    BodyShape body;
    bool checksOnly = false;
    RowRole role = RowRole::Answers;
    std::vector<QByteArray> methods; // a row of any method: the methods it answers
    std::vector<QByteArray> answerTypes; // a success that is no JSON envelope: its media types
    std::vector<AnsweredPath> answeredPaths; // a row ending in `*`: the paths it answers
    // What its writes change; unset, what its path names (`changedByDefault`).
    std::optional<std::vector<std::string>> changes = std::nullopt;

    /// Builds the row as a table holds it.
    template <typename Call> static DescribedRow of(const Route<Call> &route)
    {
        return { route.method, route.pattern.text(), route.right, route.body, route.checksOnly,
            route.role, route.methods, route.answerTypes, route.answeredPaths, route.changes };
    }
};

/// One operation a row answers: its method, its path pattern and what its successes are sent as
/// (none: the JSON envelope).
struct DescribedOperation {
    QByteArray method;
    QString pattern;
    std::vector<QByteArray> answerTypes;
};

/// The operations a row answers: its own method and path, each of the methods a row of any
/// method names, or the paths a row ending in `*` names. None for a row that only checks, lets
/// requests through or refuses them.
std::vector<DescribedOperation> operationsOf(const DescribedRow &row);

/// The OpenAPI 3.1 description of the rows: every operation a row answers, its right, the body
/// a write takes, what a write changes (`x-changes`) and what it answers with. The rows are in
/// table order; where two name the same method and path, the first one's right is asked first and
/// is the one described, and the body is the first one declared (a row that only checks takes
/// none).
Json describeApi(const std::vector<DescribedRow> &rows);

} // namespace backend
