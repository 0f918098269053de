/*
 * Refuses a write to a facility's service area that breaks rules going beyond the types of its
 * fields. The facility is looked up first, whatever the method, and then a POST or PUT has its
 * body read and its radius and corners judged. Faults in the body are gathered, so one answer
 * names them together, and a body without faults simply returns to the caller.
 */
#include "backend/company/service_area_checks.h"

#include "backend/quotes/sales_support.h"
#include "backend/server/json_text.h"
#include "backend/server/records.h"

#include <algorithm>
#include <vector>

namespace backend {

namespace {

constexpr std::size_t kPolygonCorners = 3;

// A corner given twice is one corner: three of the same point enclose nothing.
std::size_t distinctCornersOf(const Json &points)
{
    // Corners are compared whole, as JSON values: A, A, B counts 2 and is refused, while a ring
    // closed by repeating its first corner, A, B, C, A, counts 3 and passes.
    std::vector<Json> distinct;
    for (const Json &point : points) {
        if (std::find(distinct.begin(), distinct.end(), point) == distinct.end())
            distinct.push_back(point);
    }
    return distinct.size();
}

} // namespace

void checkServiceAreaWrite(Records &records, const SignedInCall &call, const PathMatch &path)
{
    const std::int64_t companyId = requireCompany(call.session);
    const std::int64_t facilityId = requireId(path);
    if (!records.find(scopeOf(companyId, "facilities"), facilityId))
        throw ApiError::notFound();
    // Other methods need only the facility check above, and their body is never parsed.
    if (call.request.method != "POST" && call.request.method != "PUT")
        return;
    const Json body = parseObjectBody(call.request.body);
    FieldErrors errors;
    if (const auto radius = body.find("radius_miles");
        radius != body.end() && radius->is_number() && radius->get<double>() <= 0)
        errors.emplace_back("radius_miles", "The radius must be above 0.");
    const auto points = body.find("polygon_points");
    const std::string type = body.value("type", std::string("circle"));
    const bool polygon = type == "polygon";
    // A circle is made with its radius: without one it would cover nothing.
    if (type == "circle" && call.request.method == "POST" && !body.contains("radius_miles"))
        errors.emplace_back("radius_miles", "A circle needs a radius.");
    // Points that are sent are counted whatever the type and method, while their absence matters
    // only when a polygon is made: a PUT may leave them out.
    if (points != body.end() && points->is_array() && distinctCornersOf(*points) < kPolygonCorners)
        errors.emplace_back("polygon_points", "A polygon needs at least three different points.");
    else if (polygon && call.request.method == "POST" && points == body.end())
        errors.emplace_back("polygon_points", "A polygon needs at least three points.");
    if (!errors.empty())
        throw ApiError::validation(std::move(errors));
}

} // namespace backend
