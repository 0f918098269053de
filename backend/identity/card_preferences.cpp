/*
 * Keeps each user's layout of the project card and the project table: which entries show, and in
 * what order. A GET answers the stored document or the defaults; a PUT is rebuilt by reordered
 * from the defaults and the sent list, numbered afresh, stored and echoed. The documents live in
 * _resources under the company and user of the session, reached through requests built here. The
 * default lists thus also decide which keys a client may send.
 */
#include "backend/identity/card_preferences.h"

#include "backend/server/json_text.h"
#include "backend/server/session.h"

#include <map>

namespace backend {

namespace {

const std::string kCardFieldsDocument = "preferences/kanban-card";
const std::string kTableColumnsDocument = "preferences/project-table";

// Order counts within a zone, not over the list: name, code and client get 0, 1 and 2 in the
// header, while value starts again at 0 in the footer.
Json defaultCardFields()
{
    static const std::vector<std::pair<const char *, const char *>> fields {
        { "thumbnail", "thumbnail" },
        { "name", "header" },
        { "code", "header" },
        { "client", "header" },
        { "billToAccount", "header" },
        { "salesperson", "header" },
        { "location", "header" },
        { "activities", "activities" },
        { "value", "footer" },
        { "daysInStage", "footer" },
        { "deadline", "footer" },
        { "counts", "footer" },
        { "pendingTasks", "footer" },
        { "checklist", "footer" },
    };
    Json list = Json::array();
    std::map<std::string, int> orders;
    for (const auto &[key, zone] : fields)
        list.push_back(Json {
            { "key", key }, { "zone", zone }, { "visible", true }, { "order", orders[zone]++ } });
    return Json { { "fields", list } };
}

// Columns have no zones, so one count runs through the list, hidden columns included.
Json defaultTableColumns()
{
    static const std::vector<std::pair<const char *, bool>> columns {
        { "code", true },
        { "title", true },
        { "client", true },
        { "stage", true },
        { "priority", true },
        { "total_value", true },
        { "deadline", true },
        { "project_types", false },
        { "salesperson", false },
        { "assigned_to", false },
        { "address", false },
        { "created_at", false },
    };
    Json list = Json::array();
    int order = 0;
    for (const auto &[key, visible] : columns)
        list.push_back(Json { { "key", key }, { "visible", visible }, { "order", order++ } });
    return Json { { "columns", list } };
}

// The entries that `sent` names, in its order, each as `known` (the defaults) has it with the
// visibility sent; the list sent is the whole list. An unknown or repeated key is refused.
Json reordered(const Json &known, const Json &sent, const char *listKey)
{
    if (!sent.is_array())
        throw ApiError::validation(
            { { listKey, std::string("The ") + listKey + " must be a list." } });
    std::map<std::string, Json> byKey;
    // Indexed by key, and each entry is taken out once used; what is left in the map has not been
    // sent yet.
    for (const Json &entry : known)
        byKey[entry.value("key", std::string())] = entry;
    Json list = Json::array();
    for (const Json &entry : sent) {
        // An entry that is not an object gets an empty key, which no default has, and so is
        // refused below.
        const std::string key
            = entry.is_object() ? entry.value("key", std::string()) : std::string();
        const auto found = byKey.find(key);
        if (found == byKey.end())
            throw ApiError(422, "validation_error", "Unknown key: " + key,
                { { listKey, "Unknown key: " + key } });
        // Starts from the default entry and takes over just a boolean visible. A zone or an order
        // sent by the client has no effect.
        Json kept = found->second;
        if (const auto visible = entry.find("visible");
            visible != entry.end() && visible->is_boolean())
            kept["visible"] = *visible;
        list.push_back(std::move(kept));
        // Makes a second entry with the same key fail the lookup. Keys never sent are not added
        // back, so an empty list gives an empty result.
        byKey.erase(found);
    }
    return list;
}

} // namespace

// Reads through the resource store with a GET request made up here. If the answer carries no data,
// the defaults are returned.
Json CardPreferences::stored(const Session &session, const std::string &name, const Json &defaults)
{
    Request read;
    read.method = "GET";
    const Response response
        = _resources.document(requireCompany(session), session.userId, name, read, defaults);
    return response.body.value("data", defaults);
}

void CardPreferences::store(const Session &session, const std::string &name, const Json &document)
{
    Request write;
    write.method = "PUT";
    write.body = QByteArray::fromStdString(dumpJson(document));
    _resources.document(requireCompany(session), session.userId, name, write, document);
}

Response CardPreferences::cardFields(const Session &session, const Request &request)
{
    if (request.method == "GET")
        return Response::ok(stored(session, kCardFieldsDocument, defaultCardFields()));
    if (request.method != "PUT")
        throw ApiError(405, "method_not_allowed", "This method is not allowed.");
    const Json body = parseObjectBody(request.body);
    // A body without fields yields null, which reordered refuses as not being a list. Nothing is
    // stored in that case.
    Json fields = reordered(defaultCardFields()["fields"], body.value("fields", Json()), "fields");
    // Numbers the fields by zone in the order sent: footer deadline, header code, footer value
    // become 0, 0 and 1.
    std::map<std::string, int> orders;
    for (Json &field : fields)
        field["order"] = orders[field.value("zone", std::string())]++;
    const Json document { { "fields", fields } };
    store(session, kCardFieldsDocument, document);
    return Response::ok(document);
}

Response CardPreferences::tableColumns(const Session &session, const Request &request)
{
    if (request.method == "GET")
        return Response::ok(stored(session, kTableColumnsDocument, defaultTableColumns()));
    if (request.method != "PUT")
        throw ApiError(405, "method_not_allowed", "This method is not allowed.");
    const Json body = parseObjectBody(request.body);
    Json columns
        = reordered(defaultTableColumns()["columns"], body.value("columns", Json()), "columns");
    // The position in the sent list becomes the order, so stage, code, title get 0, 1 and 2.
    int order = 0;
    for (Json &column : columns)
        column["order"] = order++;
    const Json document { { "columns", columns } };
    store(session, kTableColumnsDocument, document);
    return Response::ok(document);
}

} // namespace backend
