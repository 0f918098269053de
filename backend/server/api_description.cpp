/*
 * Turns the rows of the route tables into one OpenAPI 3.1 document. `describeApi` walks the rows
 * in table order and lets `operationsOf` expand each into single operations; `openApiPath`
 * rewrites the path, `rightAskedFirst` looks back over the rows above for the right to name, and
 * `operationOf` puts the JSON together. Row order therefore matters: the first row to name a
 * method and path decides the right that is described. Nothing is kept between calls, so the
 * result depends on the rows alone.
 */
#include "backend/server/api_description.h"

#include "backend/server/changed_resources.h"
#include "backend/server/json_text.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <tuple>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// `errors` maps a field's name to a list of messages. It is left out of `required`, as a refusal
// need not concern a field.
Json errorEnvelopeSchema()
{
    return Json { { "type", "object" },
        { "properties",
            { { "success", { { "const", false } } }, { "message", { { "type", "string" } } },
                { "error_code", { { "type", "string" } } },
                { "errors",
                    { { "type", "object" },
                        { "additionalProperties",
                            { { "type", "array" },
                                { "items", { { "type", "string" } } } } } } } } },
        { "required", Json::array({ "success", "message", "error_code" }) } };
}

// A success envelope with data or a message; files are answered as bytes of their own type. A
// test send answers that the stand-in delivered nothing (`success` false, `delivered` false).
Json answerSchema()
{
    // No `additionalProperties` limit is set, so an answer may carry its data or message beside
    // `success` and still match.
    const Json done { { "type", "object" },
        { "properties", { { "success", { { "const", true } } } } },
        { "required", Json::array({ "success" }) } };
    const Json undelivered { { "type", "object" },
        { "properties",
            { { "success", { { "const", false } } }, { "delivered", { { "const", false } } },
                { "message", { { "type", "string" } } } } },
        { "required", Json::array({ "success", "delivered", "message" }) } };
    // `success` is the constant true in one branch and false in the other, so an answer can never
    // match both, which `oneOf` would reject.
    return Json { { "oneOf", Json::array({ done, undelivered }) } };
}

// `/projects/:id/stage` as OpenAPI writes it, with the names of its parameters.
std::pair<QString, QStringList> openApiPath(const QString &pattern)
{
    // Skipping empty parts drops the one before the leading slash, which the return puts back; "/"
    // has no segments at all and comes out as "/" again.
    QStringList segments = pattern.split(u'/', Qt::SkipEmptyParts);
    QStringList parameters;
    // Segments are rewritten in place, the name being noted first: `/projects/:id/stage` gives
    // `/projects/{id}/stage` and the list `id`.
    for (QString &segment : segments) {
        if (segment.startsWith(u':')) {
            parameters << segment.mid(1);
            segment = u'{' + segment.mid(1) + u'}';
        }
    }
    return { u"/"_s + segments.join(u'/'), parameters };
}

std::string rightText(const RouteRight &right, const QByteArray &method)
{
    switch (right.kind()) {
    case RouteRight::Kind::Public:
        return "public";
    case RouteRight::Kind::SignedIn:
        return right.operatorsOnly() ? "operator" : "signed-in";
    case RouteRight::Kind::Member:
        break;
    }
    // Only a member's right reaches this point. Its permission depends on the method, and an empty
    // one means that membership alone is enough.
    const std::string &permission = right.permissionFor(method);
    return permission.empty() ? std::string("member") : permission;
}

// The right asked first of an operation: rows above the one that answers, which let the request
// through once their checks hold (a right needed under an area, say), ask theirs before it.
std::string rightAskedFirst(const std::vector<DescribedRow> &rows, std::size_t answering,
    const DescribedOperation &described)
{
    // Matching needs a concrete path, so each parameter is filled with "1": `/projects/:id/stage`
    // is tried against the rows above as projects, 1, stage.
    QStringList segments = described.pattern.split(u'/', Qt::SkipEmptyParts);
    for (QString &segment : segments) {
        if (segment.startsWith(u':'))
            segment = u"1"_s;
    }
    const DescribedRow &row = rows[answering];
    std::string asked = rightText(row.right, described.method);
    for (std::size_t index = 0; index < answering; ++index) {
        const DescribedRow &above = rows[index];
        // A row above counts only if it passes requests on, does more than check, takes this
        // method (an empty one takes any) and matches the path. All other rows leave the answer as
        // it is.
        if (above.role != RowRole::Passes || above.checksOnly
            || (!above.method.isEmpty() && above.method != described.method)
            || !PathPattern(above.pattern).match(segments))
            continue;
        // An operators' row settles the matter at once, whatever the rows below it ask.
        if (above.right.operatorsOnly())
            return "operator";
        if (above.right.kind() != RouteRight::Kind::Member)
            continue;
        const std::string &permission = above.right.permissionFor(described.method);
        // The first permission met in table order is returned, even when the answering row names
        // another one, because a request has to satisfy the upper row before it reaches the lower.
        if (!permission.empty())
            return permission;
        // A passing row that asks for bare membership raises "signed-in" to "member". A permission
        // or "operator" already says more and stays.
        if (asked == "signed-in")
            asked = "member";
    }
    return asked;
}

Json operationOf(const DescribedRow &row, const DescribedOperation &described,
    const QStringList &parameters, const std::string &right)
{
    const QByteArray &method = described.method;
    // The id joins method and pattern, as in `patch/projects/:id/stage`, with the pattern part cut
    // at 200 bytes.
    Json operation { { "operationId",
                         method.toLower().toStdString() + toStd(described.pattern).substr(0, 200) },
        { "x-right", right } };
    // An empty `security` list states that no sign-in is needed. The decision rests on the
    // answering row's own right, not on `right`, which may come from a row above.
    if (row.right.kind() != RouteRight::Kind::Public)
        operation["security"] = Json::array({ { { "bearer", Json::array() } } });
    else
        operation["security"] = Json::array();
    Json parameterList = Json::array();
    for (const QString &name : parameters) {
        parameterList.push_back({ { "name", toStd(name) }, { "in", "path" }, { "required", true },
            { "schema", { { "type", "string" }, { "minLength", 1 } } } });
    }
    if (!parameterList.empty())
        operation["parameters"] = std::move(parameterList);
    // A list set on the row wins even when it is empty; the default worked out from the path is
    // used only where none was set.
    if (method != "GET")
        operation["x-changes"] = row.changes ? *row.changes : changedByDefault(described.pattern);
    // Reads are marked only if their right mints something, and public routes never are.
    if ((method != "GET" || row.right.mints()) && row.right.kind() != RouteRight::Kind::Public)
        operation["x-on-behalf"] = row.right.mayBeDoneOnBehalf(method);
    if (method != "GET" && !row.body.declared()) {
        // A stored record's write keeps the members it is given, whatever they are.
        operation["requestBody"] = { { "required", method != "DELETE" },
            { "content", { { "application/json", { { "schema", { { "type", "object" } } } } } } } };
    } else if (method != "GET") {
        // A write that takes members refuses an empty body; one that takes none takes it.
        const bool required = row.body.refusesEmpty(method);
        // `refusesEmpty` answers false for every kind but objects and maps, so the form branch
        // states `required` as true itself instead of using the value above.
        if (row.body.isForm()) {
            operation["requestBody"] = { { "required", true },
                { "content",
                    { { "multipart/form-data", { { "schema", { { "type", "object" } } } } } } } };
        } else {
            // A shape that takes both encodings publishes the same schema under each media type.
            Json content { { "application/json", { { "schema", row.body.schema() } } } };
            if (row.body.takesForm())
                content["multipart/form-data"] = { { "schema", row.body.schema() } };
            operation["requestBody"]
                = { { "required", required }, { "content", std::move(content) } };
        }
    }
    Json success = Json::object();
    // Only JSON answers get the envelope; any other media type is described as a plain string,
    // since its content has no members to name.
    for (const QByteArray &type : described.answerTypes) {
        success[type.toStdString()] = type == "application/json"
            ? Json { { "schema", answerSchema() } }
            : Json { { "schema", { { "type", "string" } } } };
    }
    if (success.empty())
        success["application/json"] = { { "schema", answerSchema() } };
    // `2XX` covers every success status, and `default` takes every status not listed, so each
    // refusal shares the error envelope.
    operation["responses"] = {
        { "2XX", { { "description", "Done" }, { "content", success } } },
        { "default",
            { { "description", "Refused" },
                { "content",
                    { { "application/json", { { "schema", errorEnvelopeSchema() } } } } } } },
    };
    return operation;
}

} // namespace

std::vector<DescribedOperation> operationsOf(const DescribedRow &row)
{
    std::vector<DescribedOperation> operations;
    if (row.checksOnly || row.role != RowRole::Answers)
        return operations;
    // A wildcard is not a path OpenAPI can name, so the operations come from `answeredPaths`
    // alone, and a row that lists none yields none. A path without answer types of its own takes
    // the row's.
    if (row.pattern.endsWith(u'*')) {
        for (const AnsweredPath &answered : row.answeredPaths) {
            for (const QByteArray &method : answered.methods) {
                operations.push_back({ method, answered.pattern,
                    answered.answerTypes.empty() ? row.answerTypes : answered.answerTypes });
            }
        }
        return operations;
    }
    if (!row.method.isEmpty()) {
        operations.push_back({ row.method, row.pattern, row.answerTypes });
        return operations;
    }
    // A row of any method gives one operation for each method it lists, all with the same path and
    // answer types.
    for (const QByteArray &method : row.methods)
        operations.push_back({ method, row.pattern, row.answerTypes });
    return operations;
}

Json describeApi(const std::vector<DescribedRow> &rows)
{
    Json paths = Json::object();
    // Holds method and path of each operation already described, so that a later row does not
    // replace it.
    QSet<QString> done;
    // Paths that differ in their parameters' names alone are one path: the first names them.
    QHash<QString, std::pair<QString, QStringList>> namedPaths;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const DescribedRow &row = rows[index];
        for (const DescribedOperation &described : operationsOf(row)) {
            const QByteArray &method = described.method;
            auto [path, parameters] = openApiPath(described.pattern);
            // Parameter names are blanked to compare paths: `/projects/{id}` and
            // `/projects/{project}` both become `/projects/{}`.
            QString hierarchy = path;
            for (const QString &name : parameters)
                hierarchy.replace(u'{' + name + u'}', u"{}"_s);
            // A later row takes over the path and the parameter names of the first. Otherwise its
            // methods would land under a second key for the same path, with parameters that do not
            // fit the first.
            if (const auto named = namedPaths.constFind(hierarchy); named != namedPaths.constEnd())
                std::tie(path, parameters) = *named;
            else
                namedPaths.insert(hierarchy, { path, parameters });
            const QString key = QString::fromLatin1(method) + u' ' + hierarchy;
            // Indexing creates the path and method entries when they are absent, and finds the
            // earlier operation when they are not.
            Json &operation = paths[toStd(path)][method.toLower().toStdString()];
            if (!done.contains(key)) {
                done.insert(key);
                operation = operationOf(
                    row, described, parameters, rightAskedFirst(rows, index, described));
            } else if (method != "GET" && !operation.contains("requestBody")
                && row.body.declared()) {
                // A row above that declares none leaves the body to the row below it.
                operation["requestBody"]
                    = operationOf(row, described, parameters, {})["requestBody"];
            }
        }
    }
    // The scheme name `bearer` declared under `components` is the one `operationOf` refers to in
    // `security`; the two have to change together.
    return Json {
        { "openapi", "3.1.0" },
        { "info",
            { { "title", "Torvanel stand-in API" }, { "version", "1" },
                { "description",
                    "The local stand-in for the shop's REST backend. Every operation names the "
                    "right it needs in x-right (public, signed-in, operator for an operator of "
                    "the service alone, member or a permission), and every write what it "
                    "changes in x-changes, in "
                    "the "
                    "words under which the program reads what it shows; x-on-behalf says "
                    "whether an operator signed in as the user may make the write, or the "
                    "read that mints something a public route redeems." } } },
        { "servers", Json::array({ { { "url", "/api/v1" } } }) },
        { "components",
            { { "securitySchemes",
                { { "bearer", { { "type", "http" }, { "scheme", "bearer" } } } } } } },
        { "paths", std::move(paths) },
    };
}

} // namespace backend
