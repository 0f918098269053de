#include "backend/server/route_rows.h"

#include "backend/server/resources.h"

using namespace Qt::StringLiterals;

namespace backend {

void refuseMethod()
{
    throw ApiError(405, "method_not_allowed", "This method is not allowed.");
}

void refuseUnknownAction(const Request &request)
{
    throw ApiError::notImplemented(
        QString::fromLatin1(request.method), u"/"_s + request.segments.join(u'/'));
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
    return { {}, pattern, signedIn(),
        [](const SignedInCall &, const PathMatch &) -> bool { refuseMethod(); } };
}

Route<SignedInCall> needCompany(const QString &pattern)
{
    return { {}, pattern, anyMember(), [](const SignedInCall &call, const PathMatch &) {
                requireCompany(call.session);
                return false;
            } };
}

Route<SignedInCall> unknownAction(const QString &pattern)
{
    return { {}, pattern, signedIn(), [](const SignedInCall &call, const PathMatch &) -> bool {
                refuseUnknownAction(call.request);
            } };
}

bool notFound(const SignedInCall &, const PathMatch &)
{
    throw ApiError::notFound();
}

Route<SignedInCall> storedRecords(
    Resources &resources, QByteArray method, const QString &pattern, RouteRight right)
{
    return { std::move(method), pattern, std::move(right),
        [&resources](const SignedInCall &call, const PathMatch &) {
            return reply(
                call.respond, resources.handle(call.session, call.request, call.request.segments));
        } };
}

} // namespace backend
