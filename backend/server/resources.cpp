/*
 * Serves a company's records over HTTP. `handle` turns the path into a `RecordScope` and hands the
 * request to `collection` (list and create), `item` (read, change and delete one record) or
 * `document` (one JSON object kept under a name). A record's body goes through `readBody` and then
 * `checkWrite` before it is stored, and records leave through `decorate`, which adds figures and
 * related records to the answer without storing them. Failures are thrown as `ApiError`, so a
 * check has to run before the write it guards.
 */
#include "backend/server/resources.h"

#include "backend/billing/billed_parties.h"
#include "backend/clients/client_records.h"
#include "backend/files/project_uploads.h"
#include "backend/projects/fixed_stage.h"
#include "backend/projects/project_records.h"
#include "backend/quotes/sales_support.h"
#include "backend/reviews/review_requests.h"
#include "backend/server/clock.h"
#include "backend/server/json_text.h"
#include "backend/server/multipart.h"
#include "backend/server/references.h"
#include "backend/server/session.h"
#include "backend/server/uploads.h"

#include <QRegularExpression>

#include <algorithm>
#include <set>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

constexpr std::int64_t kDefaultPageSize = 15;
// The bound on a client's `per_page`. Lists asked for whole are not held to it.
constexpr std::int64_t kMaxPageSize = 100;
// The store's limit for no limit at all.
constexpr std::int64_t kNoLimit = -1;
// The company's own lists of settings and what lies under one record, which the client reads
// with no page asked and takes as the whole list: asked so, each comes in one page.
const std::set<std::string> kWholeUnlessPaged = { "catalog/labor-rates", "catalog/multipliers",
    "clients/addresses", "companies/document-templates", "companies/roles", "companies/tax-rates",
    "company-activity-types", "discount-presets", "facilities", "facilities/service-areas",
    "project-types", "projects/phases", "schedule-templates", "widget-blocks" };

// The pattern covers one path segment and has no slash, so a joined name such as "catalog/items"
// has to be matched half by half, as `handle` does.
const QRegularExpression kCollectionName(u"^[a-z][a-z0-9_-]{0,63}$"_s);
const QRegularExpression kFieldName(u"^[a-z][a-z0-9_]{0,63}$"_s);

// The collections whose records name other records and the company's members: a plain write
// of one names only the company's.
const std::set<std::string> kReferringCollections = { "activities", "catalog/lines", "clients",
    "invoices", "orders", "payments", "projects", "quotes", "tasks" };
// The documents whose lines count their quantities.
const std::set<std::string> kDocumentsWithLines = { "invoices", "orders", "quotes" };

// Words that join the next segment into one collection name ("catalog/items").
const std::set<QString> kNamespaces = { u"catalog"_s, u"support"_s };

// Query keys that filter a list by equality.
bool isFilterKey(const QString &key)
{
    // Any well-formed key ending in `_id` filters, and so do the few named here. Other query keys,
    // such as `page` or an unknown field, are passed over without an error.
    return kFieldName.match(key).hasMatch()
        && (key.endsWith(u"_id") || key == u"status" || key == u"type" || key == u"stage"
            || key == u"source" || key == u"slug" || key == u"doc_type");
}

// The fallback stands in for an absent value, for text that is no number and for one too large for
// 64 bits. Zero and negative numbers come through, so callers set their own lower bound.
std::int64_t queryNumber(const Request &request, const QString &key, std::int64_t fallback)
{
    bool ok = false;
    const auto value = request.queryValue(key).toLongLong(&ok);
    return ok ? value : fallback;
}

bool queryFlag(const Request &request, const QString &key)
{
    const QString value = request.queryValue(key).toLower();
    return value == u"true" || value == u"1";
}

// Builds the object a JSON body would have given, but with every plain value as text. A file part
// is stored at once and only its description enters the object: the part named `file` fills five
// keys, while one named `logo` gives `logo_url`. When a plain name comes twice, the last value
// wins.
Json formToJson(const QList<FormPart> &parts, Uploads &uploads, std::int64_t companyId)
{
    Json object = Json::object();
    for (const FormPart &part : parts) {
        const std::string name = toStd(part.name);
        // `_method` is the form convention for sending another HTTP method, not a field of the
        // record.
        if (name == "_method")
            continue;
        if (part.fileName) {
            const Json stored = uploads.store(companyId, part, u"forms"_s);
            if (name == "file") {
                object["url"] = stored["url"];
                object["path"] = stored["path"];
                object["file_name"] = stored["name"];
                object["size"] = stored["size"];
                object["mime_type"] = stored["mime_type"];
            } else {
                object[name + "_url"] = stored["url"];
            }
            continue;
        }
        const std::string value = part.data.toStdString();
        // Two parts named `tags[]` become one list under `tags`. The length test keeps a part
        // named just `[]` from ending up under an empty key.
        if (name.size() > 2 && name.ends_with("[]")) {
            Json &list = object[name.substr(0, name.size() - 2)];
            if (!list.is_array())
                list = Json::array();
            list.push_back(value);
        } else {
            object[name] = value;
        }
    }
    return object;
}

// The project form carries every value as text; these become the JSON the project reads.
void convertProjectForm(Json &object)
{
    // Three states come out of the text: "1" is true, other text is false, and an empty one is
    // null, so no override is set.
    if (const auto found = object.find("surcharge_override");
        found != object.end() && found->is_string()) {
        const std::string text = found->get<std::string>();
        *found = text.empty() ? Json() : Json(text == "1");
    }
    for (const char *key : { "deadline", "latitude", "longitude", "place_id", "formatted_address",
             "pricing_tier_id" }) {
        if (const auto found = object.find(key); found != object.end() && *found == "")
            *found = nullptr;
    }
    if (const auto found = object.find("site_contacts");
        found != object.end() && found->is_string()) {
        // Parsing runs with exceptions off: broken text gives a discarded value, which is no
        // array, and so ends as an empty list instead of an error.
        Json parsed = Json::parse(found->get<std::string>(), nullptr, false);
        *found = parsed.is_array() ? parsed : Json::array();
    }
    // The title typed in the project form is the project's own title: it wins over the names
    // of its types wherever the project is shown, and the form reads it back from there.
    if (const auto found = object.find("title"); found != object.end() && found->is_string()) {
        const QString typed = fromStd(found->get<std::string>()).trimmed();
        object["custom_title"] = typed.isEmpty() ? Json() : Json(toStd(typed));
    }
}

Json listEnvelope(const Records::Page &page, std::int64_t currentPage, std::int64_t perPage,
    std::vector<Json> items)
{
    // Rounds up: 31 records at 15 a page give (31 + 14) / 15 = 3 pages. An empty list still has
    // one page. `perPage` must be at least 1, as it is the divisor.
    const std::int64_t lastPage = std::max<std::int64_t>(1, (page.total + perPage - 1) / perPage);
    return Json { { "success", true }, { "data", std::move(items) },
        { "meta",
            { { "current_page", currentPage }, { "last_page", lastPage }, { "per_page", perPage },
                { "total", page.total } } } };
}

// A sort by the time records were created, or by their ids, which follow that time.
bool isCreationOrder(const QString &sort)
{
    // A leading minus asks for descending order. An empty sort is not counted as creation order,
    // though the store pages that case as well.
    const QString field = sort.startsWith(u'-') ? sort.mid(1) : sort;
    return field == u"created_at" || field == u"id";
}

ApiError methodNotAllowed()
{
    return ApiError(405, "method_not_allowed", "This method is not allowed on this path.");
}

} // namespace

Resources::Resources(Database &db, Records &records, Uploads &uploads)
    : _db(db)
    , _records(records)
    , _uploads(uploads)
{ }

bool Resources::isCollectionName(const QString &segment)
{
    return kCollectionName.match(segment).hasMatch();
}

QString Resources::collectionOf(const QStringList &path)
{
    if (path.isEmpty())
        return {};
    // `catalog/items/7` belongs to "catalog/items", while `catalog` alone, or followed by
    // something that is no collection name, stays "catalog".
    if (path.size() >= 2 && kNamespaces.contains(path.at(0)) && isCollectionName(path.at(1))
        && !parseId(path.at(1)))
        return path.at(0) + u'/' + path.at(1);
    return path.at(0);
}

// `path` must hold at least one segment. By its length after joining, one segment is a collection,
// two a record, three a collection nested under that record and four a record in it. The company
// comes from the session and goes into each scope, so a path cannot choose another one.
Response Resources::handle(const Session &session, const Request &request, const QStringList &path)
{
    const std::int64_t companyId = requireCompany(session);

    QStringList segments = path;
    // Joining the first two segments lets the rest of the method count positions alike for both
    // kinds of name: `catalog/items/7` becomes "catalog/items" and "7", with the id at position 1
    // as in `clients/7`.
    if (segments.size() >= 2 && collectionOf(segments) != segments.at(0)) {
        segments[0] = collectionOf(segments);
        segments.removeAt(1);
    }
    const QString &name = segments.at(0);
    // For a name without a slash both sections are the whole name; for a joined one they are its
    // two halves.
    if (!isCollectionName(name.section(u'/', -1)) || !isCollectionName(name.section(u'/', 0, 0)))
        throw ApiError::notFound();
    const RecordScope top { companyId, toStd(name), std::nullopt };

    if (segments.size() == 1)
        return collection(top, request);

    // A record's segment that is no id names no record.
    const auto id = parseId(segments.at(1));
    if (!id)
        throw ApiError::notFound();
    if (segments.size() == 2)
        return item(top, *id, request, session.userId);

    const QString &word = segments.at(2);
    // A project's countertop-sheet settings and material prices: one document each.
    const bool layoutSettings = name == u"projects" && segments.size() == 4 && word == u"layout"
        && (segments.at(3) == u"countertop-sheet" || segments.at(3) == u"material-prices");
    // What hangs on a record is served only where a row names it.
    if (!layoutSettings && (!isCollectionName(word) || segments.size() > 4))
        throw ApiError::notFound();
    // The nested scope below carries the parent's id only as a number, so this is where the parent
    // is shown to exist in this company. Without it, records could be listed or created under an
    // id that names nothing.
    if (!_records.find(top, *id))
        throw ApiError::notFound();
    if (layoutSettings) {
        const Json unsaved = segments.at(3) == u"countertop-sheet"
            ? Json { { "fabricator_email", nullptr }, { "sink_setback_in", nullptr } }
            : Json::object();
        // User id 0 keeps the document under the company and project rather than under the caller,
        // so everyone in the company reads and writes the same one.
        return document(companyId, 0,
            "projects/" + std::to_string(*id) + "/layout/" + toStd(segments.at(3)), request,
            unsaved);
    }
    // `projects/5/files` gives the collection "projects/files" with parent 5.
    const RecordScope nested { companyId, toStd(name + u'/' + word), *id };
    if (segments.size() == 3)
        return collection(nested, request);
    const auto nestedId = parseId(segments.at(3));
    if (!nestedId)
        throw ApiError::notFound();
    return item(nested, *nestedId, request, session.userId);
}

Response Resources::collection(const RecordScope &scope, const Request &request)
{
    if (request.method == "POST") {
        Json fields = readBody(request, scope.companyId, scope.collection);
        checkWrite(scope, fields);
        if (scope.collection == "projects") {
            // The order matters: the default stage is set first, because the lookup by slug below
            // reads it to find the board's stage, and `keepStageOnBoard` runs last to see both.
            // The defaults fill absent keys only, so a key sent as null keeps its null.
            if (!fields.contains("stage"))
                fields["stage"] = "lead";
            if (!fields.contains("stage_changed_at"))
                fields["stage_changed_at"] = nowText();
            if (!fields.contains("kanban_stage_id")) {
                if (auto stage = stageBySlug(scope.companyId, textOf(fields, "stage")))
                    fields["kanban_stage_id"] = (*stage)["id"];
            }
            keepStageOnBoard(_records, scope.companyId, fields);
        }
        // An account is made to be used: active unless said otherwise.
        if (scope.collection == "accounts" && fields.value("status", Json()).is_null())
            fields["status"] = "active";
        Response response = Response::ok(decorate(scope, _records.insert(scope, fields)), 201);
        response.body["message"] = "Created";
        return response;
    }
    if (request.method != "GET")
        throw methodNotAllowed();

    ListQuery query;
    for (const auto &[key, value] : request.query.queryItems(QUrl::FullyDecoded)) {
        // An empty value or "all" means no filter, so a form can send `status=all` for its unset
        // choice.
        if (isFilterKey(key) && !value.isEmpty() && value != u"all")
            query.equals.emplace_back(toStd(key), toStd(value));
    }
    query.search = toStd(request.queryValue(u"search"_s).trimmed().left(200));
    if (scope.collection == "projects")
        query.searchLinked = std::make_pair(std::string("client_id"), std::string("clients"));
    std::int64_t page = std::max<std::int64_t>(1, queryNumber(request, u"page"_s, 1));
    // A `per_page` of 500 is cut to 100, and 0 or a negative one becomes 1.
    std::int64_t perPage = std::clamp<std::int64_t>(
        queryNumber(request, u"per_page"_s, kDefaultPageSize), 1, kMaxPageSize);
    // A list asked for whole comes in one page however long it is.
    const bool askedWhole = queryFlag(request, u"all"_s)
        || (kWholeUnlessPaged.contains(scope.collection) && !request.query.hasQueryItem(u"page"_s));
    // An explicit `per_page` wins over both ways of asking for a whole list. With `all` the page
    // number is ignored, whereas for the collections in `kWholeUnlessPaged` a `page` alone is
    // enough to get paging.
    const bool whole = askedWhole && !request.query.hasQueryItem(u"per_page"_s);
    if (whole)
        page = 1;
    // A list in the order of creation is paged by the store, which keeps its records in that
    // order; a list sorted by another field is sorted whole, then paged.
    QString sort = request.queryValue(u"sort"_s);
    if (isCreationOrder(sort)) {
        query.newestFirst = sort.startsWith(u'-');
        // Clearing the sort marks it as done by the store, so the sorting and slicing further down
        // are skipped.
        sort.clear();
    }
    const bool pagedHere = sort.isEmpty() && !whole;
    // Page 3 at 15 a page asks the store for 15 records from offset 30. In the other cases every
    // match is fetched, since sorting a single page would order only the records that happened to
    // be on it.
    query.limit = pagedHere ? perPage : kNoLimit;
    query.offset = pagedHere ? (page - 1) * perPage : 0;
    auto result = _records.list(scope, query);
    // The envelope then reports one page holding everything. The lower bound of 1 keeps an empty
    // list from causing a division by zero in `listEnvelope`.
    if (whole)
        perPage = std::max<std::int64_t>(1, result.total);
    std::vector<Json> items;
    items.reserve(result.items.size());
    // A listed client carries its counts, as a read of one client does.
    if (scope.collection == "clients")
        addClientFigures(_db, scope.companyId, result.items);
    // Records are decorated before any sort, so a list can also be sorted by an added field such
    // as `clients_count`. From here on `result` serves only for its total, its items having been
    // moved out.
    for (Json &record : result.items)
        items.push_back(decorate(scope, std::move(record)));
    if (!sort.isEmpty()) {
        sortByField(items, sort);
        // Both ends are held to the list's size. With 40 items at 15 a page, page 3 takes items 30
        // to 39, and page 4 starts and ends at 40, giving an empty page instead of reading past
        // the end.
        const auto first = std::min<std::size_t>(items.size(), std::size_t((page - 1) * perPage));
        const auto last = std::min<std::size_t>(items.size(), first + std::size_t(perPage));
        items = std::vector<Json>(std::make_move_iterator(items.begin() + first),
            std::make_move_iterator(items.begin() + last));
    }
    Response response;
    response.body = listEnvelope(result, page, perPage, std::move(items));
    return response;
}

// A record outside the scope answers as not found for every method handled here. Writes rely on
// the store's own result for that, so they need no read beforehand.
Response Resources::item(
    const RecordScope &scope, std::int64_t id, const Request &request, std::int64_t userId)
{
    if (request.method == "GET") {
        auto record = _records.find(scope, id);
        if (!record)
            throw ApiError::notFound();
        // One project read alone carries its phases, as the list's records do not.
        if (scope.collection == "projects")
            (*record)["phases"] = projectPhaseList(_records, scope.companyId, id);
        return Response::ok(decorate(scope, std::move(*record)));
    }
    if (request.method == "PUT" || request.method == "PATCH") {
        Json changes = readBody(request, scope.companyId, scope.collection);
        checkWrite(scope, changes);
        // Only a project itself has a stage to keep in step with the board.
        const bool project = scope.collection == "projects" && !scope.parentId;
        if (project)
            keepStageOnBoard(_records, scope.companyId, changes);
        // The old state has to be read before the update overwrites it. It is fetched only when
        // the body carries `stage`, so other edits cost no extra read and skip the review step
        // below.
        const auto before
            = project && changes.contains("stage") ? _records.find(scope, id) : std::nullopt;
        auto record = _records.update(scope, id, changes);
        if (!record)
            throw ApiError::notFound();
        if (before)
            requestReviewOnCompletion(_db, scope.companyId, *before, *record);
        return Response::ok(decorate(scope, std::move(*record)));
    }
    if (request.method == "DELETE") {
        // The caller's id goes along as the one who deleted the record, which stays in the trash.
        if (!_records.remove(scope, id, userId))
            throw ApiError::notFound();
        return Response::message(u"Deleted"_s);
    }
    throw methodNotAllowed();
}

// Reads or changes the one JSON object kept for a company, user and name. `unsaved` stands in
// while nothing is stored; when it is null, a read of a missing document is not found, while a
// write starts from an empty object.
Response Resources::document(std::int64_t companyId, std::int64_t userId, const std::string &name,
    const Request &request, const Json &unsaved)
{
    auto read = _db.prepare(
        "SELECT data FROM documents WHERE company_id = ? AND user_id = ? AND name = ?");
    read.bind(1, companyId).bind(2, userId).bind(3, name);
    std::optional<Json> stored;
    if (read.step())
        stored = parseStored(read.bytes(0));
    read.run();
    if (!stored && !unsaved.is_null())
        stored = unsaved;
    if (request.method == "GET") {
        if (!stored)
            throw ApiError::notFound();
        return Response::ok(*stored);
    }
    if (request.method != "PUT" && request.method != "PATCH" && request.method != "POST")
        throw methodNotAllowed();
    Json data = stored.value_or(Json::object());
    const Json changes = readBody(request, companyId, name);
    // PUT, PATCH and POST all merge at the top level: `{a: 1, b: 2}` changed by `{b: 3}` becomes
    // `{a: 1, b: 3}`. A nested object is replaced whole, a null is stored as null, and no key is
    // ever removed. Values from `unsaved` are saved along with the first write.
    for (const auto &[key, value] : changes.items())
        data[key] = value;
    auto write = _db.prepare(
        "INSERT OR REPLACE INTO documents (company_id, user_id, name, data, updated_at) "
        "VALUES (?, ?, ?, ?, ?)");
    write.bind(1, companyId)
        .bind(2, userId)
        .bind(3, name)
        .bind(4, dumpJson(data))
        .bind(5, nowText());
    write.run();
    return Response::ok(data);
}

Json Resources::readBody(
    const Request &request, std::int64_t companyId, const std::string &collection)
{
    if (!request.form)
        return parseRequiredBody(request.body);
    // Form values are text, and only a project's are converted afterwards. The exact match on
    // "projects" leaves nested collections such as "projects/files" as they came.
    Json object = formToJson(*request.form, _uploads, companyId);
    if (collection == "projects")
        convertProjectForm(object);
    return object;
}

// Throws to refuse a write, so it must run before the store is called. It may also change
// `fields`, as empty references become null. Records nested under a parent are not checked here.
void Resources::checkWrite(const RecordScope &scope, Json &fields)
{
    if (scope.parentId)
        return;
    if (kReferringCollections.contains(scope.collection))
        requireReferences(_db, _records, scope.companyId, fields);
    if (kDocumentsWithLines.contains(scope.collection))
        requireLineQuantities(fields);
}

// Each collection gets its own additions and most return early; only projects reach the second
// half. The lookups run once per record, so a long list of projects costs several queries for each
// of its items.
Json Resources::decorate(const RecordScope &scope, Json record)
{
    if (scope.collection == "projects" || scope.collection == "projects/phases")
        record = withDaysInStage(std::move(record));
    if (scope.collection == "accounts")
        record["clients_count"] = clientsCountOf(scope.companyId, record);
    if (scope.collection == "quotes")
        return withQuoteRelations(_records, scope.companyId, std::move(record));
    // The inner call runs first, so the billed parties are worked out on an invoice that already
    // carries what `withInvoiceProject` adds.
    if (scope.collection == "invoices")
        return withBilledParties(_records, scope.companyId,
            withInvoiceProject(_records, scope.companyId, std::move(record)));
    if (scope.collection == "payments")
        return withPaymentParties(_records, scope.companyId, std::move(record));
    if (scope.collection == "clients")
        return withAccountName(_records, scope.companyId, std::move(record));
    if (scope.collection != "projects")
        return record;
    // Stays null when the project names no stage or the stage is gone, so `kanban_stage` is
    // present on every project.
    Json stage;
    if (const auto id = record.find("kanban_stage_id"); id != record.end() && id->is_string()) {
        if (const auto stageId = parseId(fromStd(id->get<std::string>()))) {
            if (auto found
                = _records.find({ scope.companyId, "kanban-stages", std::nullopt }, *stageId)) {
                stage = std::move(*found);
            }
        }
    }
    record["kanban_stage"] = std::move(stage);
    record["client"] = withAccountName(
        _records, scope.companyId, nestedRecord(scope.companyId, "clients", record, "client_id"));
    // A project billed to an account shows and prints the account's current name.
    const Json account = nestedRecord(scope.companyId, "accounts", record, "bill_to_account_id");
    // `value` throws on anything but an object, and the account is null when the project names
    // none or it cannot be found.
    record["bill_to_account_name"] = account.is_object() ? account.value("name", Json()) : Json();
    record["project_types"] = projectTypesOf(scope.companyId, record);
    record["quotes_count"] = countOf(scope.companyId, "quotes", record);
    record["drawings_count"] = countOf(scope.companyId, "drawings", record);
    if (const auto id = parseId(fromStd(record.value("id", std::string()))))
        record["latest_countertop_drawing"]
            = ProjectUploads::latestCountertopDrawing(_records, scope.companyId, *id);
    return record;
}

// Follows the id text under `key` to a top-level record of the same company. A missing key, an id
// that is not text or does not parse, and a record that is not found all give null rather than an
// error.
Json Resources::nestedRecord(
    std::int64_t companyId, const char *collection, const Json &record, const char *key)
{
    const auto id = record.find(key);
    if (id == record.end() || !id->is_string())
        return nullptr;
    const auto recordId = parseId(fromStd(id->get<std::string>()));
    if (!recordId)
        return nullptr;
    auto found = _records.find({ companyId, collection, std::nullopt }, *recordId);
    return found ? std::move(*found) : Json();
}

Json Resources::projectTypesOf(std::int64_t companyId, const Json &project)
{
    Json types = Json::array();
    const auto ids = project.find("project_type_ids");
    if (ids == project.end() || !ids->is_array())
        return types;
    // The types keep the order of the ids, which may be texts or whole numbers. An id that leads
    // to no record is skipped, so the result can be shorter than the list of ids.
    for (const Json &id : *ids) {
        const std::string text = id.is_string() ? id.get<std::string>()
            : id.is_number_integer()            ? std::to_string(id.get<std::int64_t>())
                                                : std::string();
        const auto typeId = parseId(fromStd(text));
        if (!typeId)
            continue;
        if (auto found = _records.find({ companyId, "project-types", std::nullopt }, *typeId))
            types.push_back(std::move(*found));
    }
    return types;
}

std::int64_t Resources::countOf(std::int64_t companyId, const char *collection, const Json &project)
{
    ListQuery query;
    query.equals.emplace_back("project_id", project.value("id", std::string()));
    // One item is enough, because the page's `total` counts all the matches whatever the limit is.
    query.limit = 1;
    return _records.list({ companyId, collection, std::nullopt }, query).total;
}

std::int64_t Resources::clientsCountOf(std::int64_t companyId, const Json &account)
{
    ListQuery query;
    query.equals.emplace_back("account_id", account.value("id", std::string()));
    // As in `countOf`, the limit spares fetching the clients and leaves the total unchanged.
    query.limit = 1;
    return _records.list({ companyId, "clients", std::nullopt }, query).total;
}

std::optional<Json> Resources::stageBySlug(std::int64_t companyId, const std::string &slug)
{
    ListQuery query;
    query.equals.emplace_back("slug", slug);
    // If several stages share the slug, the first in the store's order is taken.
    query.limit = 1;
    auto page = _records.list({ companyId, "kanban-stages", std::nullopt }, query);
    if (page.items.empty())
        return std::nullopt;
    return page.items.front();
}

} // namespace backend
