/*
 * Declares the routes under /csv-import and builds the functions through which the import stores
 * its rows. A route names the right and the body shape it needs and passes the call to
 * `_csvImport`. For a row to be stored, the import calls back one of the writers, which wraps the
 * row's JSON in a request and runs it through checks and then a store. A check that refuses the
 * row throws before anything of it is stored.
 */
#include "backend/server/api.h"

#include "backend/clients/clients_bodies.h"
#include "backend/projects/projects_bodies.h"
#include "backend/quotes/quotes_bodies.h"
#include "backend/server/json_text.h"
#include "backend/server/route_rows.h"

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// Sets only the method, the path segments and the body; everything else in the request keeps its
// default, so what is called with it has to take the user and company from the session passed
// beside it.
Request jsonWrite(QByteArray method, QStringList segments, const Json &body)
{
    Request write;
    write.method = std::move(method);
    write.segments = std::move(segments);
    write.body = QByteArray::fromStdString(dumpJson(body));
    return write;
}

// The right to create the records of the kind a body names.
const std::string kKindsRight
    = "crm.create_clients, crm.create_quotes or projects.create, by the kind it names";

// Built once, at the first call, and shared by reference afterwards. `rows` has the same bound as
// `data`, so a full batch of 1000 entries can still give a row number for each of them.
const BodyShape &csvJsonImportBody()
{
    static const BodyShape shape {
        required("type",
            FieldShape::choice({ "clients", "customers", "contacts", "quotes", "projects" })
                .needing(kKindsRight)),
        required("data", FieldShape::arrayOf(FieldShape::document(), 1000)),
        optional("dedupe_strategy", FieldShape::choice({ "skip", "merge", "overwrite" })),
        optional("first_row", FieldShape::integer(1, 10000000)),
        optional("rows", FieldShape::arrayOf(FieldShape::integer(1, 10000000), 1000)),
        optional("import_key", FieldShape::text(64)),
        optional("file_name", FieldShape::text(255)),
    };
    return shape;
}

// Unlike in the import body, `dedupe_strategy` may be null here as well as left out, so a mapping
// can be saved without a strategy.
const BodyShape &csvMappingBody()
{
    static const BodyShape shape {
        required("type",
            FieldShape::choice({ "clients", "customers", "contacts", "quotes", "projects" })
                .needing(kKindsRight)),
        required("name", FieldShape::filledText(255)),
        required("mapping", FieldShape::document()),
        optional("dedupe_strategy", FieldShape::choice({ "skip", "merge", "overwrite" }).orNull()),
    };
    return shape;
}

} // namespace

// Each lambda captures `this`, so the writers may be called only while this Api lives. They keep
// one order: the fields' shape, the check against stored data, the store, and for clients the
// address last.
CsvImportWriters Api::csvImportWriters()
{
    return {
        .createClient =
            [this](const Session &session, const Json &body) {
                // The writer is called directly and not through a route, so no `takes` has checked
                // this body; the shape is checked here for each row.
                clientBody().checkFields(body);
                // No id is given because the client does not exist yet; the update below passes
                // the id of the client it changes.
                _clientRecords.checkWrite(session, body, std::nullopt);
                const Request write = jsonWrite("POST", { u"clients"_s }, body);
                const Response response = _resources.handle(session, write, write.segments);
                // Comes after the store because it works from the stored record, not from the
                // row's own JSON.
                _clientAddresses.keepFormAddress(requireCompany(session), response.body["data"]);
                return response.body["data"];
            },
        .updateClient =
            [this](const Session &session, std::int64_t clientId, const Json &changes) {
                clientBody().checkFields(changes);
                _clientRecords.checkWrite(session, changes, clientId);
                // The id travels as text in the path, as in a request from outside: client 42
                // gives the segments "clients" and "42", and the body holds the changes alone.
                const Request write
                    = jsonWrite("PATCH", { u"clients"_s, QString::number(clientId) }, changes);
                const Response response = _resources.handle(session, write, write.segments);
                _clientAddresses.keepFormAddress(requireCompany(session), response.body["data"]);
                return response.body["data"];
            },
        .createQuote =
            [this](const Session &session, const Json &body) {
                quoteBody().checkFields(body);
                const Request write = jsonWrite("POST", { u"quotes"_s }, body);
                // The check reads the request, so `write` is built first. It returns nothing and
                // can refuse only by throwing, which has to happen before the create or the
                // refused quote would already be stored.
                _clientLocks.checkNewRecord(session, write);
                return _quotes.create(session, write).body["data"];
            },
        .createProject =
            [this](const Session &session, const Json &body) {
                projectBody().checkFields(body);
                const Request write = jsonWrite("POST", { u"projects"_s }, body);
                _clientLocks.checkNewRecord(session, write);
                // Projects go through the general resource handler, as clients do, while quotes
                // have a create of their own; the lock check still comes first.
                return _resources.handle(session, write, write.segments).body["data"];
            },
    };
}

// `refuseOtherMethods` follows the last route of its path, after both GET and POST for the
// mappings, and the wildcard closes the table after every named path. A new route belongs above
// both.
std::vector<Route<SignedInCall>> Api::csvImportRoutes()
{
    const auto upload = [this](std::optional<std::string> type) {
        // `type` is captured by value because the handler runs long after this function has
        // returned. An empty one, as /auto gives, leaves the kind to be guessed from the file.
        return [this, type](const SignedInCall &call, const PathMatch &) {
            return _csvImport.importUpload(call.session, call.request, type);
        };
    };
    // The JSON import, the mappings and the upload of an unnamed kind need the create right of
    // the kind their body or file names, which their actions check.
    return {
        answer("POST", u"/csv-import/preview"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _csvImport.preview(call.session, call.request);
            })
            .takes(BodyShape::form())
            .changing({}),
        refuseOtherMethods(u"/csv-import/preview"_s),
        answer("POST", u"/csv-import/json"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                // The kind is known only once the body is read, so the route declares the
                // collections of all three kinds as changed, where the upload routes of a named
                // kind declare just their own.
                return _csvImport.importJson(call.session, call.request);
            })
            .takes(csvJsonImportBody())
            .changing(movingTheStage({ "clients", "quotes", "projects", "import-batches" })),
        refuseOtherMethods(u"/csv-import/json"_s),
        answer("POST", u"/csv-import/auto"_s, anyMember(), upload(std::nullopt))
            .takes(BodyShape::form())
            .changing(movingTheStage({ "clients", "quotes", "projects", "import-batches" })),
        refuseOtherMethods(u"/csv-import/auto"_s),
        answer("POST", u"/csv-import/clients"_s, need("crm.create_clients"), upload("clients"))
            .takes(BodyShape::form())
            .changing({ "clients", "import-batches" }),
        refuseOtherMethods(u"/csv-import/clients"_s),
        answer("POST", u"/csv-import/quotes"_s, need("crm.create_quotes"), upload("quotes"))
            .takes(BodyShape::form())
            .changing(movingTheStage({ "quotes", "import-batches" })),
        refuseOtherMethods(u"/csv-import/quotes"_s),
        answer("POST", u"/csv-import/projects"_s, need("projects.create"), upload("projects"))
            .takes(BodyShape::form())
            .changing({ "projects", "import-batches" }),
        refuseOtherMethods(u"/csv-import/projects"_s),
        answer("GET", u"/csv-import/mappings"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _csvImport.mappings(call.session, call.request);
            }),
        answer("POST", u"/csv-import/mappings"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _csvImport.saveMapping(call.session, call.request);
            })
            .takes(csvMappingBody())
            .changing({}),
        refuseOtherMethods(u"/csv-import/mappings"_s),
        answer("DELETE", u"/csv-import/mappings/:id"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &path) {
                // The id comes from the `:id` part of the path, and the route takes no body.
                return _csvImport.deleteMapping(call.session, requireId(path));
            })
            .takes(BodyShape::none())
            .changing({}),
        refuseOtherMethods(u"/csv-import/mappings/:id"_s),
        answer("GET", u"/csv-import/template"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _csvImport.templateFile(call.request);
            })
            .answeringAs({ "text/csv" }),
        refuseOtherMethods(u"/csv-import/template"_s),
        unknownAction(u"/csv-import/*"_s),
    };
}

} // namespace backend
