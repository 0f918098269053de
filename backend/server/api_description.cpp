#include "backend/server/api_description.h"

#include "backend/server/json_text.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <tuple>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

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
    const Json done { { "type", "object" },
        { "properties", { { "success", { { "const", true } } } } },
        { "required", Json::array({ "success" }) } };
    const Json undelivered { { "type", "object" },
        { "properties",
            { { "success", { { "const", false } } }, { "delivered", { { "const", false } } },
                { "message", { { "type", "string" } } } } },
        { "required", Json::array({ "success", "delivered", "message" }) } };
    return Json { { "oneOf", Json::array({ done, undelivered }) } };
}

// `/projects/:id/stage` as OpenAPI writes it, with the names of its parameters.
std::pair<QString, QStringList> openApiPath(const QString &pattern)
{
    QStringList segments = pattern.split(u'/', Qt::SkipEmptyParts);
    QStringList parameters;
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
        return "signed-in";
    case RouteRight::Kind::Member:
        break;
    }
    const std::string &permission = right.permissionFor(method);
    return permission.empty() ? std::string("member") : permission;
}

Json operationOf(const DescribedRow &row, const QStringList &parameters)
{
    Json operation { { "operationId",
                         row.method.toLower().toStdString() + toStd(row.pattern).substr(0, 200) },
        { "x-right", rightText(row.right, row.method) } };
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
    if (row.method != "GET" && row.body.declared()) {
        if (row.body.isForm()) {
            operation["requestBody"] = { { "content",
                { { "multipart/form-data", { { "schema", { { "type", "object" } } } } } } } };
        } else {
            Json content { { "application/json", { { "schema", row.body.schema() } } } };
            if (row.body.takesForm())
                content["multipart/form-data"] = { { "schema", row.body.schema() } };
            operation["requestBody"] = { { "required", false }, { "content", std::move(content) } };
        }
    }
    operation["responses"] = {
        { "2XX",
            { { "description", "Done" },
                { "content", { { "application/json", { { "schema", answerSchema() } } } } } } },
        { "default",
            { { "description", "Refused" },
                { "content",
                    { { "application/json", { { "schema", errorEnvelopeSchema() } } } } } } },
    };
    return operation;
}

} // namespace

Json describeApi(const std::vector<DescribedRow> &rows)
{
    Json paths = Json::object();
    QSet<QString> described;
    // Paths that differ in their parameters' names alone are one path: the first names them.
    QHash<QString, std::pair<QString, QStringList>> namedPaths;
    for (const DescribedRow &row : rows) {
        if (row.method.isEmpty() || row.checksOnly || row.pattern.endsWith(u'*'))
            continue;
        auto [path, parameters] = openApiPath(row.pattern);
        QString hierarchy = path;
        for (const QString &name : parameters)
            hierarchy.replace(u'{' + name + u'}', u"{}"_s);
        if (const auto named = namedPaths.constFind(hierarchy); named != namedPaths.constEnd())
            std::tie(path, parameters) = *named;
        else
            namedPaths.insert(hierarchy, { path, parameters });
        const QString key = QString::fromLatin1(row.method) + u' ' + hierarchy;
        Json &operation = paths[toStd(path)][row.method.toLower().toStdString()];
        if (!described.contains(key)) {
            described.insert(key);
            operation = operationOf(row, parameters);
        } else if (row.method != "GET" && !operation.contains("requestBody")
            && row.body.declared()) {
            // A row above that only checks leaves the body to the row that answers.
            operation["requestBody"] = operationOf(row, parameters)["requestBody"];
        }
    }
    return Json {
        { "openapi", "3.1.0" },
        { "info",
            { { "title", "Torvanel stand-in API" }, { "version", "1" },
                { "description",
                    "The local stand-in for the shop's REST backend. Every operation names the "
                    "right it needs in x-right." } } },
        { "servers", Json::array({ { { "url", "/api/v1" } } }) },
        { "components",
            { { "securitySchemes",
                { { "bearer", { { "type", "http" }, { "scheme", "bearer" } } } } } } },
        { "paths", std::move(paths) },
    };
}

} // namespace backend
