/*
 * Builds rows that several route tables can share: some refuse, some let a request on after a
 * check, and some hand it to the stored collections. Since dispatchRoute tries rows in order, a
 * refusing row belongs below the rows that answer its paths, and needCompany above the rows it
 * guards. The stored rows hold Resources by reference, so it must outlive the tables.
 */
#include "backend/server/route_rows.h"

#include "backend/server/resources.h"

using namespace Qt::StringLiterals;

namespace backend {

void refuseMethod()
{
    throw ApiError(405, "method_not_allowed", "This method is not allowed.");
}

void refuseUnknownAction(const Request &)
{
    throw ApiError::notFound();
}

std::int64_t requireId(const PathMatch &path, const QString &name)
{
    const std::optional<std::int64_t> id = parseId(path.parameter(name));
    if (!id)
        throw ApiError::notFound();
    return *id;
}

Route<SignedInCall> refuseOtherMethods(const QString &pattern)
{
    return Route<SignedInCall> {
        {}, pattern, signedIn(),
        [](const SignedInCall &, const PathMatch &) -> bool { refuseMethod(); }
    }.refusing();
}

Route<SignedInCall> needCompany(const QString &pattern)
{
    // Besides the handler's false, the Passes role matters when a path lacks the method:
    // dispatchRoute checks this right and goes on to the next matching row before its 405.
    return Route<SignedInCall> {
        {}, pattern, anyMember(),
        [](const SignedInCall &call, const PathMatch &) {
            requireCompany(call.session);
            return false;
        }
    }.passing();
}

Route<SignedInCall> unknownAction(const QString &pattern)
{
    return Route<SignedInCall> {
        {}, pattern, signedIn(),
        [](const SignedInCall &call, const PathMatch &) -> bool {
            refuseUnknownAction(call.request);
        }
    }.refusing();
}

bool notFound(const SignedInCall &, const PathMatch &)
{
    throw ApiError::notFound();
}

Route<SignedInCall> storedRecords(
    Resources &resources, QByteArray method, const QString &pattern, RouteRight right)
{
    Route<SignedInCall> row { std::move(method), pattern, std::move(right),
        [&resources](const SignedInCall &call, const PathMatch &) {
            // The match is ignored: the whole path goes to handle, which picks the collection from
            // it.
            return reply(
                call.respond, resources.handle(call.session, call.request, call.request.segments));
        } };
    if (!pattern.endsWith(u"/*"))
        return row;
    // A collection and its records; what hangs on a record is named by rows of its own.
    const QString list = pattern.chopped(2);
    return std::move(row).answeringAt(
        { { { "GET", "POST" }, list }, { { "GET", "PUT", "PATCH", "DELETE" }, list + u"/:id"_s } });
}

std::vector<Route<SignedInCall>> storedCollectionRows(Resources &resources, const QString &path,
    const std::string &rights, const BodyShape &body, const BodyShape *newBody)
{
    const QString record = path + u"/:id"_s;
    // Rights "clients" gives "clients.view" and so on. newBody is copied, so it need only last for
    // this call.
    return {
        storedRecords(resources, "GET", path, need(rights + ".view")),
        storedRecords(resources, "POST", path, need(rights + ".create"))
            .takes(newBody ? *newBody : body),
        storedRecords(resources, "GET", record, need(rights + ".view")),
        storedRecords(resources, "PUT", record, need(rights + ".edit")).takes(body),
        storedRecords(resources, "PATCH", record, need(rights + ".edit")).takes(body),
        storedRecords(resources, "DELETE", record, need(rights + ".delete"))
            .takes(BodyShape::none()),
    };
}

} // namespace backend
