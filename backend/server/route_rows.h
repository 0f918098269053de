#pragma once

#include "backend/server/changed_resources.h"
#include "backend/server/http_types.h"
#include "backend/server/route_table.h"
#include "backend/server/session.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace backend {

class Resources;

// What a row of the route tables works with; a signed-in call also has its session.
struct OpenCall {
    const Request &request;
    const Responder &respond;
};
struct SignedInCall {
    const Request &request;
    const Responder &respond;
    const Session &session;
};

// The rights a row names, as the rows spell them.
inline RouteRight publicRow()
{
    return RouteRight::publicRow();
}
inline RouteRight signedIn()
{
    return RouteRight::signedIn();
}
inline RouteRight serviceOperator()
{
    return RouteRight::serviceOperator();
}
inline RouteRight anyMember()
{
    return RouteRight::anyMember();
}
inline RouteRight need(const std::string &permission)
{
    return RouteRight::need(permission);
}

inline bool reply(const Responder &respond, Response response)
{
    respond(std::move(response));
    return true;
}

/// For a handler that answers the paths it knows and leaves the others to the rows below.
inline bool replyOrPass(const Responder &respond, std::optional<Response> response)
{
    return response && reply(respond, std::move(*response));
}

[[noreturn]] void refuseMethod();
/// A path no row names: 404, as any other path without a row.
[[noreturn]] void refuseUnknownAction(const Request &request);
/// The path's `:name` segment as a record id; 404 when it is not one.
std::int64_t requireId(const PathMatch &path, const QString &name = QStringLiteral("id"));

/// A row whose action answers the request.
template <typename Action>
Route<SignedInCall> answer(
    QByteArray method, const QString &pattern, RouteRight right, Action action)
{
    return { std::move(method), pattern, std::move(right),
        [action](const SignedInCall &call, const PathMatch &path) {
            return reply(call.respond, action(call, path));
        } };
}

/// A row whose action takes the `:id` segment as a record id; a segment that is no number
/// leaves the request to the rows below.
template <typename Action>
Route<SignedInCall> answerById(
    QByteArray method, const QString &pattern, RouteRight right, Action action)
{
    return { std::move(method), pattern, std::move(right),
        [action](const SignedInCall &call, const PathMatch &path) {
            const std::optional<std::int64_t> id = parseId(path.parameter(QStringLiteral("id")));
            return id && reply(call.respond, action(call, *id));
        } };
}

/// A row that checks what every path under the pattern needs and answers nothing; its checks
/// run after the right of the row that answers.
template <typename Check> Route<SignedInCall> checks(const QString &pattern, Check check)
{
    return { {}, pattern, signedIn(),
        [check](const SignedInCall &call, const PathMatch &path) {
            check(call, path);
            return false;
        },
        true };
}

/// Refuses the methods that the rows above it left on its path.
Route<SignedInCall> refuseOtherMethods(const QString &pattern);
/// Needs a company for every path under the pattern, the ones no row below takes included.
Route<SignedInCall> needCompany(const QString &pattern);
/// Any request under the pattern that no row above took names nothing (404).
Route<SignedInCall> unknownAction(const QString &pattern);
/// A handler for a path that names nothing.
[[noreturn]] bool notFound(const SignedInCall &call, const PathMatch &path);
/// A row served by the stored collections.
Route<SignedInCall> storedRecords(
    Resources &resources, QByteArray method, const QString &pattern, RouteRight right);
/// The rows of a stored collection at `path` whose rights are named `<rights>.view`, `.create`,
/// `.edit` and `.delete`: listing and reading need view, making create, changing edit and
/// deleting delete. Making and changing a record take `body`; making one takes `newBody` when
/// given (its required members). Nothing hangs on its records.
std::vector<Route<SignedInCall>> storedCollectionRows(Resources &resources, const QString &path,
    const std::string &rights, const BodyShape &body, const BodyShape *newBody = nullptr);

} // namespace backend
