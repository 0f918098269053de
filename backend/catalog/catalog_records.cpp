/*
 * Keeps a company's catalog records consistent with the shared library. The manufacturers' list is
 * built from two collections read whole and joined in memory on `manufacturer_id`. The refusing
 * methods answer nothing themselves: they return when a change may go on and throw when it may
 * not, so they have to run before whatever stores the change. Lookups stay inside the session's
 * company scope.
 */
#include "backend/catalog/catalog_records.h"

#include "backend/catalog/catalog_library.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"

#include <map>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

[[noreturn]] void refuseLibrary()
{
    throw ApiError(403, "library_record", "The catalog library's records cannot be changed.");
}

} // namespace

Response CatalogRecords::manufacturers(const Session &session)
{
    const std::int64_t companyId = requireCompany(session);
    std::map<std::string, std::int64_t> linesOf;
    for (const Json &line :
        _records.list(scopeOf(companyId, "catalog/lines"), wholeCollection()).items) {
        // A hidden line counts for nobody, so a library manufacturer whose lines are all hidden
        // ends with zero and is skipped below.
        if (!CatalogLibrary::hiddenLine(line))
            ++linesOf[textOf(line, "manufacturer_id")];
    }
    Json makers = Json::array();
    for (Json &maker :
        _records.list(scopeOf(companyId, "catalog/manufacturers"), wholeCollection()).items) {
        const auto count = linesOf.find(textOf(maker, "id"));
        const std::int64_t lines = count == linesOf.end() ? 0 : count->second;
        // A library manufacturer shows once the company turned one of its lines on.
        if (flagOf(maker, "in_library") && lines == 0)
            continue;
        // Blanked only in the answer; nothing is written back.
        if (flagOf(maker, "in_library"))
            maker["company_id"] = nullptr;
        maker["lines_count"] = lines;
        makers.push_back(std::move(maker));
    }
    return Response::ok(std::move(makers));
}

void CatalogRecords::refuseLibraryChange(
    const Session &session, const Request &request, const char *collection, const QString &id)
{
    if (request.method == "GET")
        return;
    const std::int64_t companyId = requireCompany(session);
    // An id that does not parse passes, leaving the refusal to whatever handles the request next.
    const auto recordId = parseId(id);
    if (!recordId)
        return;
    const auto record = _records.find(scopeOf(companyId, collection), *recordId);
    // Another company's record is absent whatever the change would be.
    if (!record)
        throw ApiError::notFound();
    const std::string name = collection;
    if (name == "catalog/manufacturers" && flagOf(*record, "in_library"))
        refuseLibrary();
    // The key's presence marks a library line, whatever its value.
    if (name == "catalog/lines" && record->contains("library_key"))
        refuseLibrary();
    // The line the item is on now comes first; the line it would move to is tested after.
    if (name == "catalog/items" && libraryLine(companyId, record->value("line_id", Json())))
        refuseLibrary();
    // An item moved onto a library line is as refused as one made there.
    if (name == "catalog/items") {
        const Json body = parseObjectBody(request.body);
        if (body.contains("line_id"))
            checkItemLine(companyId, body.at("line_id"));
    }
}

void CatalogRecords::refuseLibraryLineItem(const Session &session, const Request &request)
{
    if (request.method != "POST")
        return;
    const std::int64_t companyId = requireCompany(session);
    checkItemLine(companyId, parseObjectBody(request.body).value("line_id", Json()));
}

void CatalogRecords::checkItemLine(std::int64_t companyId, const Json &lineId)
{
    // `idOf` reads a named field, so the bare value is wrapped in an object; a missing `line_id`
    // arrives here as null.
    const auto id = idOf(Json { { "id", lineId } }, "id");
    if (!id)
        return;
    const auto line = _records.find(scopeOf(companyId, "catalog/lines"), *id);
    if (!line)
        throw refusal("line_id", "The line is not one of the company's.");
    if (line->contains("library_key"))
        refuseLibrary();
}

bool CatalogRecords::libraryLine(std::int64_t companyId, const Json &lineId)
{
    const auto id = idOf(Json { { "id", lineId } }, "id");
    if (!id)
        return false;
    // A line that is gone counts as no library line, where `checkItemLine` would refuse it.
    const auto line = _records.find(scopeOf(companyId, "catalog/lines"), *id);
    return line && line->contains("library_key");
}

} // namespace backend
