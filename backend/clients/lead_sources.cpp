/*
 * Turns form posts from outside into a client and a project, and lets a company's users manage the
 * sources that take them. The session methods settle the company with `requireCompany` and then
 * work in its scope; `receive` has no session and learns the company and the source from the
 * `secrets` row that its token's hash matches. Settings sent by users pass through `readFields`
 * before anything is written. A submission is flattened to texts by `submissionOf`, turned into
 * records by `makeLead` and then stored on the source, where `lastPayload` reads it back.
 */
#include "backend/clients/lead_sources.h"
#include "backend/payments/card_data.h"

#include "backend/quotes/sales_support.h"
#include "backend/server/clock.h"
#include "backend/server/json_text.h"
#include "backend/server/link_secrets.h"
#include "backend/server/multipart.h"
#include "backend/server/session.h"

#include <QUrlQuery>

#include <vector>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// `list` asks for one page of this size and answers its items alone, without a total or a page
// number.
constexpr std::int64_t kAllLeadSources = 1000;
// The `kind` of these tokens in `secrets`: issuing, looking up and deleting must all use the same
// text, or a stored token is no longer found.
const std::string kLeadSourceSecret = "lead_source";
const char *const kLeadSources = "lead-sources";

// The lead fields a submission can fill, with the form field names matched when unmapped.
const std::vector<std::pair<std::string, std::vector<std::string>>> &leadFieldNames()
{
    // Within a lead field the order is precedence: the first name with a non-empty value wins. The
    // outer names are also the keys of the stored field maps and the ones `makeLead` reads back,
    // so renaming one cuts off the maps that use it.
    static const std::vector<std::pair<std::string, std::vector<std::string>>> names {
        { "name", { "name", "full_name", "fullname", "your-name", "nome", "nombre" } },
        { "email", { "email", "e-mail", "mail", "your-email" } },
        { "phone", { "phone", "telephone", "tel", "phone_number", "mobile", "telefone" } },
        { "address", { "address", "street", "endereco", "direccion" } },
        { "message", { "message", "notes", "comments", "description", "mensagem", "mensaje" } },
    };
    return names;
}

// An id that cannot be parsed answers as not found, before any record is read.
std::int64_t leadSourceIdOf(const QString &text)
{
    const auto id = parseId(text);
    if (!id)
        throw ApiError::notFound();
    return *id;
}

// The submission as an object of texts: a JSON object, or a URL-encoded or multipart form.
Json submissionOf(const Request &request)
{
    Json fields = Json::object();
    if (request.form) {
        // A later part with the same name replaces the earlier one; the URL-encoded pairs below
        // behave the same way.
        for (const FormPart &part : *request.form)
            fields[toStd(part.name)] = part.data.toStdString();
        return fields;
    }
    // Matched by prefix, because the header may carry parameters such as a charset after the type.
    if (request.header("content-type").startsWith("application/x-www-form-urlencoded")) {
        const QUrlQuery form(QString::fromUtf8(request.body));
        for (const auto &[key, value] : form.queryItems(QUrl::FullyDecoded))
            fields[toStd(key)] = toStd(value);
        return fields;
    }
    const Json body = parseObjectBody(request.body);
    // Values that are not texts are kept as their JSON text, so the number 42 becomes "42" and the
    // code after this can treat each field as a text.
    for (const auto &[key, value] : body.items())
        fields[key] = value.is_string() ? value.get<std::string>() : dumpJson(value);
    return fields;
}

// The value of the lead field: the mapped form field, else the first common name present.
std::string leadValue(const Json &payload, const Json &fieldMap, const std::string &leadField,
    const std::vector<std::string> &commonNames)
{
    const std::string mapped = textOf(fieldMap, leadField.c_str());
    // A mapping is final: with `phone` mapped to `cell`, a payload holding an empty `cell` and a
    // filled `phone` gives an empty phone, as the common names are not tried.
    if (!mapped.empty())
        return textOf(payload, mapped.c_str());
    for (const std::string &name : commonNames) {
        const std::string value = textOf(payload, name.c_str());
        if (!value.empty())
            return value;
    }
    return {};
}

// A source as it is answered: the last payload is read through its own path. Its address is
// kept only as its token's hash, so only the write that made it (`madeUrl`) answers it.
Json answered(Json source, const QString &madeUrl = {})
{
    source.erase("last_payload");
    // `emplace` adds the empty map only when the source has none; a stored map stays as it is.
    source.emplace("field_map", Json::object());
    // Assigned, not emplaced, so a value stored under this key never reaches the reply; without
    // `madeUrl` the key is answered as null.
    source["endpoint_url"] = madeUrl.isEmpty() ? Json() : Json(toStd(madeUrl));
    return source;
}

} // namespace

// Gives only the keys the body holds, so a change does not write what was left out; the name alone
// is demanded on creation. Keys not read here are dropped, which keeps a caller from setting
// `received_count` or `leads_count`.
Json LeadSources::readFields(std::int64_t companyId, const Request &request, bool creating)
{
    const Json body = parseObjectBody(request.body);
    FieldReader reader(body);
    Json fields = Json::object();
    if (creating || body.contains("name")) {
        if (const auto name = reader.requiredText("name"))
            fields["name"] = *name;
    }
    if (const auto stage = body.find("kanban_stage_id"); stage != body.end()) {
        // An explicit null clears the column, while a missing key leaves it out of the write.
        if (stage->is_null()) {
            fields["kanban_stage_id"] = nullptr;
        } else {
            const auto stageId = parseId(fromStd(idText(*stage)));
            // Looked up in the company's own scope, so another company's column is refused. The id
            // is stored as a text, the form `makeLead` parses again.
            if (!stageId || !_records.find(scopeOf(companyId, "kanban-stages"), *stageId))
                reader.fail("kanban_stage_id", "The column must be one of the company's.");
            else
                fields["kanban_stage_id"] = std::to_string(*stageId);
        }
    }
    if (const auto map = body.find("field_map"); map != body.end()) {
        if (!map->is_object()) {
            reader.fail("field_map", "The field map must be an object.");
        } else {
            // Only the values are checked. A key that is no lead field is stored but has no
            // effect, since `leadValue` asks for the known fields alone.
            for (const auto &[leadField, formField] : map->items()) {
                if (!formField.is_string())
                    reader.fail("field_map", "Each mapped field must be a text.");
            }
            fields["field_map"] = *map;
        }
    }
    if (const auto active = reader.optionalBool("is_active"))
        fields["is_active"] = *active;
    // The map is put into `fields` even when one of its values failed, so this must come before
    // the return to keep it from being written.
    reader.throwIfFailed();
    return fields;
}

// The clear token leaves only in the returned address, so a caller that drops it has to issue a
// new one.
QString LeadSources::issueToken(std::int64_t companyId, std::int64_t sourceId)
{
    const QByteArray token = newToken();
    storeLinkSecret(_db, kLeadSourceSecret, companyId, sourceId, token, std::nullopt);
    return _uploads.publicBase() + u"/lead-sources/hook/"_s + QString::fromLatin1(token);
}

void LeadSources::hashClearAddresses()
{
    // The path names the key under which the clear address was kept, the same one `answered`
    // overwrites.
    hashClearLinks(_db,
        { kLeadSourceSecret, kLeadSources, "$.endpoint_url",
            [](const QByteArray &) { return std::optional<std::int64_t>(); } });
}

Response LeadSources::list(const Session &session)
{
    const std::int64_t companyId = requireCompany(session);
    ListQuery query;
    query.limit = kAllLeadSources;
    Json list = Json::array();
    for (Json source : _records.list(scopeOf(companyId, kLeadSources), query).items)
        list.push_back(answered(std::move(source)));
    return Response::ok(list);
}

Response LeadSources::create(const Session &session, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    Json fields = readFields(companyId, request, true);
    // `emplace` fills only the gaps, so an `is_active` sent as false stays false. The two counters
    // are assigned and start at zero whatever was sent.
    fields.emplace("kanban_stage_id", nullptr);
    fields.emplace("field_map", Json::object());
    fields.emplace("is_active", true);
    fields["received_count"] = 0;
    fields["leads_count"] = 0;
    const Json created = _records.insert(scopeOf(companyId, kLeadSources), fields);
    // Issued after the insert, because the token is stored against the new record's id.
    const QString url = issueToken(companyId, recordId(created));
    return Response::ok(answered(created, url), 201);
}

Response LeadSources::change(const Session &session, const QString &id, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const std::int64_t sourceId = leadSourceIdOf(id);
    // Comes before the body is read, so an unknown source is answered as such and not with field
    // errors. The dereference of the update's result below also relies on the record being there.
    requireRecord(_records, scopeOf(companyId, kLeadSources), sourceId);
    const Json fields = readFields(companyId, request, false);
    return Response::ok(
        answered(*_records.update(scopeOf(companyId, kLeadSources), sourceId, fields)));
}

Response LeadSources::remove(const Session &session, const QString &id)
{
    const std::int64_t companyId = requireCompany(session);
    const std::int64_t sourceId = leadSourceIdOf(id);
    requireRecord(_records, scopeOf(companyId, kLeadSources), sourceId);
    // The statement names no company, so the check above is what ties the id to this one. The
    // token goes before the record, so the address stops matching first.
    auto forget = _db.prepare("DELETE FROM secrets WHERE kind = ? AND record_id = ?");
    forget.bind(1, kLeadSourceSecret).bind(2, sourceId).run();
    _records.remove(scopeOf(companyId, kLeadSources), sourceId, session.userId);
    return Response::message(u"Lead source deleted"_s);
}

Response LeadSources::regenerateToken(const Session &session, const QString &id)
{
    const std::int64_t companyId = requireCompany(session);
    const std::int64_t sourceId = leadSourceIdOf(id);
    // Checked first, so that no token is stored for a source the company does not have.
    requireRecord(_records, scopeOf(companyId, kLeadSources), sourceId);
    const QString url = issueToken(companyId, sourceId);
    return Response::ok(
        answered(requireRecord(_records, scopeOf(companyId, kLeadSources), sourceId), url));
}

Response LeadSources::lastPayload(const Session &session, const QString &id)
{
    const std::int64_t companyId = requireCompany(session);
    const Json source
        = requireRecord(_records, scopeOf(companyId, kLeadSources), leadSourceIdOf(id));
    // A source that has received nothing yet gives empty `fields` and a null `received_at`, not an
    // error.
    const Json last = source.value("last_payload", Json::object());
    Json mappable = Json::array();
    for (const auto &[leadField, names] : leadFieldNames())
        mappable.push_back(leadField);
    return Response::ok(Json { { "fields", last.value("fields", Json::object()) },
        { "received_at", last.value("received_at", Json()) }, { "mappable_fields", mappable } });
}

// Both records are made by handing built POST requests to `_resources`, not by inserting them
// directly. The client comes first, because the project carries its id.
Json LeadSources::makeLead(std::int64_t companyId, const Json &source, const Json &payload)
{
    const Json fieldMap = source.value("field_map", Json::object());
    Json lead = Json::object();
    for (const auto &[leadField, names] : leadFieldNames())
        lead[leadField] = leadValue(payload, fieldMap, leadField, names);
    // Without a name in the submission, a source called "Website" gives "Lead Website", used for
    // both the client and the project's title.
    const std::string name = lead["name"].get<std::string>().empty()
        ? std::string("Lead ") + textOf(source, "name")
        : lead["name"].get<std::string>();
    Request client;
    client.method = "POST";
    client.body = QByteArray::fromStdString(
        dumpJson(Json { { "name", name }, { "email", lead["email"] }, { "phone", lead["phone"] },
            { "address", lead["address"] }, { "source", "lead_source" } }));
    const Response clientReply = _resources.collection(scopeOf(companyId, "clients"), client);
    Json project { { "title", name }, { "client_id", clientReply.body["data"]["id"] },
        { "description", lead["message"] }, { "source", "lead_source" },
        { "lead_source_id", std::to_string(recordId(source)) } };
    if (const std::string stage = textOf(source, "kanban_stage_id"); !stage.empty()) {
        // Checked again for each submission, because the column may have gone since the source was
        // saved; the project is then made without one and the lead is not lost.
        const auto stageId = parseId(fromStd(stage));
        if (stageId && _records.find(scopeOf(companyId, "kanban-stages"), *stageId))
            project["kanban_stage_id"] = stage;
    }
    Request create;
    create.method = "POST";
    create.body = QByteArray::fromStdString(dumpJson(project));
    return _resources.collection(scopeOf(companyId, "projects"), create).body["data"];
}

// The method, the token and the switch are checked in this order, answering 405, 404 and 403, all
// before the form is read. A refused post therefore leaves the last payload and the counters
// untouched.
Response LeadSources::receive(const QString &token, const Request &request)
{
    if (request.method != "POST")
        throw ApiError(405, "method_not_allowed", "This method is not allowed.");
    auto find
        = _db.prepare("SELECT company_id, record_id FROM secrets WHERE kind = ? AND hash = ?");
    find.bind(1, kLeadSourceSecret).bindBlob(2, tokenHash(token.toUtf8()));
    if (!find.step())
        throw ApiError(404, "not_found", "This address is not valid.");
    const std::int64_t companyId = find.integer(0);
    const std::int64_t sourceId = find.integer(1);
    find.run();
    const Json source = requireRecord(_records, scopeOf(companyId, kLeadSources), sourceId);
    if (!flagOf(source, "is_active"))
        throw ApiError(403, "source_inactive", "This lead source is switched off.");
    // A visitor's card typed into the form is kept nowhere, as on every road into the books.
    refuseCardData(request);
    const Json payload = submissionOf(request);
    const Json project = makeLead(companyId, source, payload);
    // Reached only once `makeLead` has returned, so a submission that throws there is not counted.
    // Both counters rise together, a missing one counting as 0: the first lead gives 1.
    _records.update(scopeOf(companyId, kLeadSources), sourceId,
        Json { { "last_payload", Json { { "fields", payload }, { "received_at", nowText() } } },
            { "received_count", source.value("received_count", 0) + 1 },
            { "leads_count", source.value("leads_count", 0) + 1 } });
    return Response::ok(Json { { "project_id", project.value("id", Json()) } }, 201);
}

} // namespace backend
