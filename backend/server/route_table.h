#pragma once

#include "backend/server/body_shape.h"
#include "backend/server/route_right.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace backend {

/// What a path pattern took from a request's path: its `:name` segments by name, and the
/// segments a closing `*` took.
struct PathMatch {
    QHash<QString, QString> parameters;
    QStringList rest;

    [[nodiscard]] QString parameter(const QString &name) const { return parameters.value(name); }
};

/// A path such as `/projects/:id/stage`: a literal segment matches itself, `:name` any one
/// segment, and a closing `*` whatever is left, nothing included. Requests arrive as decoded
/// segments, so a captured value is taken as it is: decoding it again would turn an encoded
/// `%` into something the client never sent.
class PathPattern {
public:
    // Not explicit: a table row names its path as plain text.
    PathPattern(const QString &pattern);

    [[nodiscard]] std::optional<PathMatch> match(const QStringList &segments) const;
    /// The pattern as the row wrote it.
    [[nodiscard]] const QString &text() const { return _text; }

private:
    QString _text;
    QStringList _segments;
    bool _open = false;
};

/// What a row does with the requests it matches: answers them, lets them through to the rows
/// below once its checks hold (a company needed under an area, say), or refuses them all (a
/// method a path lacks, an action the stand-in lacks). Only the rows that answer are
/// operations of the API's description.
enum class RowRole { Answers, Passes, Refuses };

/// A path that a row ending in `*` answers, the methods it answers there and, when its successes
/// are no JSON envelope, what they are sent as (the row's otherwise).
struct AnsweredPath {
    std::vector<QByteArray> methods;
    QString pattern;
    std::vector<QByteArray> answerTypes = {};
};

/// One row of a route table: the method (empty for any), the path a handler answers, the
/// right the caller needs there and the shape of the body a write brings. The handler gives
/// false when it leaves the request to the rows below it. A row that only checks
/// (`checksOnly`: the record is the company's, say) answers nothing, and its checks wait until
/// the row that answers has let the caller through: a caller without the right is refused as
/// such, whether the record exists or not.
template <typename Call> struct Route {
    QByteArray method;
    PathPattern pattern;
    RouteRight right;
    std::function<bool(const Call &call, const PathMatch &path)> handler;
    bool checksOnly = false;
    BodyShape body = {};
    RowRole role = RowRole::Answers;
    /// For a row of any method that answers: the methods it answers (the others it refuses).
    std::vector<QByteArray> methods = {};
    /// What a success is sent as when it is no JSON envelope ("text/csv"); more than one when
    /// the caller's Accept chooses.
    std::vector<QByteArray> answerTypes = {};
    /// For a row whose path ends in `*` and that answers: the paths it answers, as its pattern
    /// would write them ("/catalog/labor-rates/:id").
    std::vector<AnsweredPath> answeredPaths = {};
    /// What a successful write here changes, in the program's resource words ("invoices",
    /// "email-logs"); unset, the collection its path names (`changedByDefault`).
    std::optional<std::vector<std::string>> changes = std::nullopt;

    /// The row, its writes taking a body of `shape`.
    Route takes(BodyShape shape) &&
    {
        body = std::move(shape);
        return std::move(*this);
    }
    /// The row, its writes changing `resources` (none: they change nothing the program reads).
    Route changing(std::initializer_list<const char *> resources) &&
    {
        changes.emplace(resources.begin(), resources.end());
        return std::move(*this);
    }
    Route changing(std::vector<std::string> resources) &&
    {
        changes = std::move(resources);
        return std::move(*this);
    }
    /// A row of any method that answers `answered`.
    Route serving(std::initializer_list<const char *> answered) &&
    {
        methods.assign(answered.begin(), answered.end());
        return std::move(*this);
    }
    /// A row that lets every request through to the rows below once its checks hold.
    Route passing() &&
    {
        role = RowRole::Passes;
        return std::move(*this);
    }
    /// A row that refuses every request it takes.
    Route refusing() &&
    {
        role = RowRole::Refuses;
        return std::move(*this);
    }
    /// A row whose success is sent as one of `mediaTypes` ("application/json" for the envelope).
    Route answeringAs(std::vector<QByteArray> mediaTypes) &&
    {
        answerTypes = std::move(mediaTypes);
        return std::move(*this);
    }
    /// A row ending in `*` that answers `paths`.
    Route answeringAt(std::vector<AnsweredPath> paths) &&
    {
        answeredPaths = std::move(paths);
        return std::move(*this);
    }

    /// Whether the row answers `method` on the path of `segments`, its pattern matching them: a
    /// row of any method answers the methods it names (all when it names none), one ending in
    /// `*` that names paths only those.
    [[nodiscard]] bool answers(const QByteArray &method, const QStringList &segments) const
    {
        const auto names = [&method](const std::vector<QByteArray> &list) {
            return std::find(list.begin(), list.end(), method) != list.end();
        };
        if (method.isEmpty() || role != RowRole::Answers || checksOnly)
            return false;
        if (this->method.isEmpty() && !methods.empty() && !names(methods))
            return false;
        if (!pattern.text().endsWith(u'*') || answeredPaths.empty())
            return true;
        return std::any_of(
            answeredPaths.begin(), answeredPaths.end(), [&](const AnsweredPath &answered) {
                if (!names(answered.methods))
                    return false;
                return PathPattern(answered.pattern).match(segments).has_value();
            });
    }
};

/// Tries the rows in their order, so a row above another wins where both match: a literal
/// path goes above the parameter that would also take it. `check` sees each matching row's
/// right and role before its handler runs and throws to refuse; a write's body is checked against
/// the row's shape after that, so a caller without the right learns nothing of the shape. Gives
/// false when no row answered.
///
/// `allowed` names the methods the path has (`methodsAnswered`, empty when it has none or the
/// caller leaves them to the rows): a method it lacks, a read as a write, is refused (405, `Allow`
/// naming them) at the first row that would take the request, once the rights of the rows down to
/// it hold. That is read from the table alone: no handler runs, so no record is looked up, and no
/// body is read; a company the path names that the caller is no member of is not asked about
/// either.
template <typename Call, typename Check>
bool dispatchRoute(const std::vector<Route<Call>> &routes, const QByteArray &method,
    const QStringList &segments, const Call &call, const Check &check,
    const std::vector<QByteArray> &allowed = {})
{
    if (!allowed.empty() && std::find(allowed.begin(), allowed.end(), method) == allowed.end()) {
        for (const Route<Call> &route : routes) {
            if (route.checksOnly || (!route.method.isEmpty() && route.method != method))
                continue;
            const std::optional<PathMatch> path = route.pattern.match(segments);
            if (!path)
                continue;
            try {
                check(route.right, *path, route.role);
            } catch (const ApiError &refused) {
                if (!route.right.inPathCompanyOnly() || refused.status() != 404)
                    throw;
            }
            if (route.role != RowRole::Passes)
                break;
        }
        throw ApiError::methodNotAllowed(allowed);
    }
    std::vector<std::pair<const Route<Call> *, PathMatch>> waiting;
    const auto runWaitingChecks = [&] {
        for (const auto &[row, path] : waiting)
            row->handler(call, path);
        waiting.clear();
    };
    for (const Route<Call> &route : routes) {
        if (!route.method.isEmpty() && route.method != method)
            continue;
        std::optional<PathMatch> path = route.pattern.match(segments);
        if (!path)
            continue;
        if (route.checksOnly) {
            waiting.emplace_back(&route, std::move(*path));
            continue;
        }
        check(route.right, *path, route.role);
        runWaitingChecks();
        // A body is looked at only by a row that answers its method there: a method the path
        // lacks is refused as such, whatever the body.
        if constexpr (requires { call.request; }) {
            if (method != "GET"
                && (route.role == RowRole::Passes || route.answers(method, segments)))
                route.body.check(call.request);
        }
        if (route.handler(call, *path))
            return true;
    }
    runWaitingChecks();
    return false;
}

/// The methods that rows of `routes` answer on the path of `segments`, of GET, POST, PUT, PATCH
/// and DELETE in that order: read from the table alone, before any row's checks or handler.
template <typename Call>
std::vector<QByteArray> methodsAnswered(
    const std::vector<Route<Call>> &routes, const QStringList &segments)
{
    static const std::array<QByteArray, 5> kMethods = { "GET", "POST", "PUT", "PATCH", "DELETE" };
    std::array<bool, 5> found {};
    for (const Route<Call> &route : routes) {
        if (route.role != RowRole::Answers || route.checksOnly || !route.pattern.match(segments))
            continue;
        for (std::size_t index = 0; index < kMethods.size(); ++index) {
            found[index] = found[index]
                || ((route.method.isEmpty() || route.method == kMethods[index])
                    && route.answers(kMethods[index], segments));
        }
    }
    std::vector<QByteArray> answered;
    for (std::size_t index = 0; index < kMethods.size(); ++index) {
        if (found[index])
            answered.push_back(kMethods[index]);
    }
    return answered;
}

/// The rows of several tables as one, each table's rows in their order, the first table's first.
template <typename Call, typename... Tables>
std::vector<Route<Call>> joinedTables(std::vector<Route<Call>> first, Tables... rest)
{
    (first.insert(
         first.end(), std::make_move_iterator(rest.begin()), std::make_move_iterator(rest.end())),
        ...);
    return first;
}

} // namespace backend
