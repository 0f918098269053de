#include "backend/layout/project_layouts.h"

#include "backend/company/settings_defaults.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/clock.h"
#include "backend/server/company_documents.h"
#include "backend/server/database.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// The look of the kitchen that a save without it leaves as it was.
constexpr const char *kKeptKeys[] = { "line_id", "door_color_hex", "wall_color_hex" };

std::string layoutName(std::int64_t projectId)
{
    return "projects/" + std::to_string(projectId) + "/layout";
}

std::int64_t versionOf(const Json &document)
{
    const auto version = numberOf(document, "version");
    return version ? std::int64_t(*version) : 0;
}

Json requestedVersion(const Json &body)
{
    const Json *version = body.contains("version") ? &body.at("version") : nullptr;
    if (version && !version->is_number_integer())
        throw refusal("version", "The version must be a whole number.");
    return version ? *version : Json(0);
}

} // namespace

std::int64_t ProjectLayouts::projectOf(std::int64_t companyId, const QString &projectId)
{
    const auto id = parseId(projectId);
    if (!id)
        throw ApiError::notFound();
    requireRecord(_records, scopeOf(companyId, "projects"), *id);
    return *id;
}

std::optional<Json> ProjectLayouts::stored(std::int64_t companyId, std::int64_t projectId)
{
    return loadCompanyDocument(_db, companyId, layoutName(projectId));
}

Json ProjectLayouts::store(std::int64_t companyId, std::int64_t projectId, Json document)
{
    const std::optional<Json> before = stored(companyId, projectId);
    document["version"] = (before ? versionOf(*before) : 0) + 1;
    auto write = _db.prepare(
        "INSERT OR REPLACE INTO documents (company_id, user_id, name, data, updated_at) "
        "VALUES (?, 0, ?, ?, ?)");
    write.bind(1, companyId)
        .bind(2, layoutName(projectId))
        .bind(3, dumpJson(document))
        .bind(4, nowText());
    write.run();
    return document;
}

Response ProjectLayouts::show(const Session &session, const QString &projectId)
{
    const std::int64_t companyId = requireCompany(session);
    const std::optional<Json> document = stored(companyId, projectOf(companyId, projectId));
    return Response::ok(document.value_or(Json(nullptr)));
}

Response ProjectLayouts::save(
    const Session &session, const QString &projectId, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const std::int64_t project = projectOf(companyId, projectId);
    Json document = parseObjectBody(request.body);
    const Json version = requestedVersion(document);
    const std::optional<Json> before = stored(companyId, project);
    if (before && version.get<std::int64_t>() < versionOf(*before)) {
        ApiError conflict(409, "layout_conflict", "Someone else saved this layout in between.");
        conflict.extra["data"] = *before;
        throw conflict;
    }
    if (before) {
        for (const char *key : kKeptKeys) {
            if (!document.contains(key) && before->contains(key))
                document[key] = before->at(key);
        }
    }
    Json saved = store(companyId, project, std::move(document));
    if (!saved.value("walls", Json::array()).empty())
        markKitchenDrawn(companyId, project);
    return Response::ok(std::move(saved));
}

void ProjectLayouts::markKitchenDrawn(std::int64_t companyId, std::int64_t projectId)
{
    // The setup checklist's first step is done once a drawing with walls is saved, and its
    // next step (the first quote) starts from that drawing's project.
    const std::string name = "settings/onboarding";
    Json settings = loadCompanyDocument(_db, companyId, name).value_or(settingsDefaults(name));
    if (settings.value("has_kitchen_layout", Json(false)) == Json(true))
        return;
    settings["has_kitchen_layout"] = true;
    settings["kitchen_layout_project_id"] = std::to_string(projectId);
    auto write = _db.prepare(
        "INSERT OR REPLACE INTO documents (company_id, user_id, name, data, updated_at) "
        "VALUES (?, 0, ?, ?, ?)");
    write.bind(1, companyId).bind(2, name).bind(3, dumpJson(settings)).bind(4, nowText()).run();
}

Response ProjectLayouts::copy(
    const Session &session, const QString &projectId, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const std::int64_t project = projectOf(companyId, projectId);
    const Json body = parseObjectBody(request.body);
    const Json *from = body.contains("from_project_id") ? &body.at("from_project_id") : nullptr;
    if (!from || !(from->is_string() || from->is_number_integer()))
        throw refusal("from_project_id", "Name the project to copy the drawing from.");
    const QString fromText = from->is_string() ? QString::fromStdString(from->get<std::string>())
                                               : QString::number(from->get<std::int64_t>());
    const std::optional<Json> source = stored(companyId, projectOf(companyId, fromText));
    if (!source)
        return Response::ok(nullptr);
    return Response::ok(store(companyId, project, *source));
}

} // namespace backend
