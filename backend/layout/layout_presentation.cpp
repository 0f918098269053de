#include "backend/layout/layout_presentation.h"

#include "backend/layout/project_layouts.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/database.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"

#include <map>

namespace backend {

namespace {

std::optional<std::int64_t> idIn(const Json &object, const char *key)
{
    const Json value = textOrNull(object, key);
    return value.is_string() ? parseId(fromStd(value.get<std::string>())) : std::nullopt;
}

} // namespace

Response LayoutPresentation::show(const Session &session, const QString &projectId)
{
    const std::int64_t companyId = requireCompany(session);
    const auto id = parseId(projectId);
    if (!id)
        throw ApiError::notFound();
    const Json project = requireRecord(_records, scopeOf(companyId, "projects"), *id);
    Json client;
    if (const auto clientId = idIn(project, "client_id")) {
        if (const auto found = _records.find(scopeOf(companyId, "clients"), *clientId))
            client = textOrNull(*found, "name");
    }
    const Json layout = _layouts.show(session, projectId).body["data"];
    Json reply { { "company", company(companyId) },
        { "project", Json { { "title", textOrNull(project, "title") }, { "client", client } } },
        { "selections", layout.is_object() ? selections(companyId, layout) : Json() },
        { "photos", Json::array() }, { "torvanel_badge", false } };
    return Response::ok(reply);
}

Json LayoutPresentation::company(std::int64_t companyId)
{
    auto read = _db.prepare("SELECT data FROM companies WHERE id = ?");
    read.bind(1, companyId);
    Json company { { "name", "" }, { "logo_url", nullptr } };
    if (read.step()) {
        const Json data = parseStored(read.bytes(0));
        company["name"] = data.value("name", std::string());
        company["logo_url"] = textOrNull(data, "logo_url");
    }
    read.run();
    return company;
}

Json LayoutPresentation::selections(std::int64_t companyId, const Json &layout)
{
    Json selections { { "door_color", textOrNull(layout, "door_color_hex") },
        { "wall_color", textOrNull(layout, "wall_color_hex") } };
    if (const auto lineId = idIn(layout, "line_id")) {
        if (const auto line = _records.find(scopeOf(companyId, "catalog/lines"), *lineId)) {
            Json picked = Json::object();
            for (const char *key :
                { "manufacturer", "name", "door_style", "finish", "swatch_image_url" })
                picked[key] = textOrNull(*line, key);
            selections["line"] = picked;
        }
    }
    if (const auto countertop = layout.find("countertop");
        countertop != layout.end() && countertop->is_object())
        selections["countertop"]
            = Json { { "name", nullptr }, { "backsplash", textOrNull(*countertop, "backsplash") } };
    selections["areas"] = areas(companyId, layout);
    return selections;
}

Json LayoutPresentation::area(std::int64_t companyId, const Json &boxes, const Json &id,
    const std::string &name, const std::function<bool(const Json &)> &standsHere)
{
    std::map<std::string, std::int64_t> counts;
    std::vector<std::string> order;
    Json appliances = Json::array();
    for (const Json &box : boxes) {
        if (!standsHere(textOrNull(box, "wall_id")))
            continue;
        if (box.contains("appliance")) {
            appliances.push_back(Json { { "type", box["appliance"] },
                { "width_in", box.value("width_in", Json()) }, { "qty", 1 } });
            continue;
        }
        const std::string item = box.value("catalog_item_id", std::string());
        if (counts[item]++ == 0)
            order.push_back(item);
    }
    Json items = Json::array();
    for (const std::string &item : order) {
        const auto itemId = parseId(fromStd(item));
        const auto found
            = itemId ? _records.find(scopeOf(companyId, "catalog/items"), *itemId) : std::nullopt;
        items.push_back(Json { { "sku", found ? textOrNull(*found, "sku") : Json(item) },
            { "description", found ? textOrNull(*found, "description") : Json() },
            { "qty", counts[item] } });
    }
    if (items.empty() && appliances.empty())
        return Json();
    return Json { { "id", id }, { "name", name }, { "items", items },
        { "appliances", appliances } };
}

Json LayoutPresentation::areas(std::int64_t companyId, const Json &layout)
{
    Json areas = Json::array();
    const Json walls = layout.value("walls", Json::array());
    const Json boxes = layout.value("placements", Json::array());
    const auto keep = [&areas](Json found) {
        if (!found.is_null())
            areas.push_back(std::move(found));
    };
    for (std::size_t i = 0; i < walls.size(); ++i) {
        const Json wallId = textOrNull(walls[i], "id");
        keep(area(companyId, boxes, wallId, "Wall " + std::to_string(i + 1),
            [&wallId](const Json &boxWall) { return boxWall == wallId; }));
    }
    // An island or peninsula is one area: the boxes of both its sides ("<run id>:<side>").
    const Json runs = layout.value("runs", Json::array());
    std::map<std::string, int> ofType;
    for (const Json &run : runs)
        ++ofType[run.value("type", std::string())];
    std::map<std::string, int> numbered;
    for (const Json &run : runs) {
        const std::string type = run.value("type", std::string());
        const std::string runId = run.value("id", std::string());
        std::string name = type == "peninsula" ? "Peninsula" : "Island";
        ++numbered[type];
        if (ofType[type] > 1)
            name += " " + std::to_string(numbered[type]);
        keep(area(companyId, boxes, Json(runId), name, [&runId](const Json &boxWall) {
            return boxWall.is_string() && boxWall.get<std::string>().starts_with(runId + ":");
        }));
    }
    return areas;
}

} // namespace backend
