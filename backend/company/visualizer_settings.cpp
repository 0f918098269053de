/*
 * Serves the settings of a company's room visualizer and the public page its widget opens.
 * Settings are read as the saved document laid over the defaults, so the rest of the code can
 * count on the four members being there. A save merges the body into them, checks scenes and
 * origins, writes the document and answers with the same read-only extras that show adds. The
 * widget page needs no session: it takes the company from the query and turns the saved origins
 * into a framing policy.
 */
#include "backend/company/visualizer_settings.h"

#include "backend/server/body_shape.h"
#include "backend/server/company_documents.h"
#include "backend/server/html_page.h"
#include "backend/server/html_text.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

const std::string kVisualizerDocument = "settings/visualizer";

// Also the list of known members: stored() takes from a saved document only the keys found here,
// so a new setting must be added here to be read back.
Json visualizerDefaults()
{
    return Json { { "enabled", true }, { "enabled_categories", Json::array() },
        { "enabled_scene_ids", Json::array() }, { "embed_origins", Json::array() } };
}

// Every company offers the same room scenes; their ids are numbers, as the rendering service
// sends them.
Json availableScenes()
{
    return Json::array({
        Json { { "id", 101 }, { "name", "Shaker white kitchen" }, { "category", "kitchen" } },
        Json { { "id", 102 }, { "name", "Walnut galley kitchen" }, { "category", "kitchen" } },
        Json { { "id", 201 }, { "name", "Marble double vanity" }, { "category", "bathroom" } },
        Json { { "id", 202 }, { "name", "Coastal powder room" }, { "category", "bathroom" } },
    });
}

// The scene list holds numbers and the settings hold text, so the number is turned into text
// first: 101 matches "101".
bool isScene(const std::string &id)
{
    for (const Json &scene : availableScenes()) {
        if (std::to_string(scene["id"].get<int>()) == id)
            return true;
    }
    return false;
}

// An empty choice means no restriction, so a company that never chose offers everything.
bool listsOrIsEmpty(const Json &chosen, const std::string &value)
{
    return chosen.empty() || std::ranges::find(chosen, Json(value)) != chosen.end();
}

// The scenes a visitor may pick from: those of the categories offered that are offered
// themselves, an empty choice offering all.
std::string offeredSceneItems(const Json &settings)
{
    std::string items;
    for (const Json &scene : availableScenes()) {
        // A scene must pass both lists. With the categories ["kitchen"] and the ids ["101",
        // "201"], only 101 is offered: 201 is a bathroom, and 102 is not among the ids.
        if (listsOrIsEmpty(settings["enabled_categories"], scene["category"].get<std::string>())
            && listsOrIsEmpty(
                settings["enabled_scene_ids"], std::to_string(scene["id"].get<int>())))
            items += "<li>" + escapeHtml(scene["name"].get<std::string>()) + "</li>";
    }
    return items;
}

// The company's name is its own free text, so it is escaped before it goes into an attribute; a
// quote in it would otherwise end the attribute early.
std::string snippetFor(std::int64_t companyId, const std::string &name)
{
    return "<div class=\"torvanel-visualizer\" data-company=\""
        + escapeHtml(std::to_string(companyId)) + "\" data-company-name=\"" + escapeHtml(name)
        + "\"></div>\n<script src=\"https://widget.torvanel.test/visualizer.js\" data-company=\""
        + escapeHtml(std::to_string(companyId)) + "\" async></script>";
}

} // namespace

// The reason returned is the end of a sentence: save puts the quoted origin in front of it and a
// full stop after it.
std::optional<std::string> embedOriginRefusal(const std::string &origin)
{
    const QString text = QString::fromStdString(origin);
    static const QRegularExpression scheme(
        u"^https?://"_s, QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch schemeMatch = scheme.match(text);
    if (!schemeMatch.hasMatch())
        return "must start with http:// or https://";
    const QString rest = text.mid(schemeMatch.capturedLength());
    // Tested before the host pattern, which would refuse these too but with a message about the
    // host. Even a single slash at the end is refused.
    if (rest.contains(u'/') || rest.contains(u'?') || rest.contains(u'#'))
        return "may not hold a path, a query or a fragment: it ends after the host and port";
    // Host labels start and end with a letter or digit and hold dashes only in between, so
    // wildcards, user names and bracketed IPv6 hosts do not match. The first group is the host,
    // the second the port without its colon.
    static const QRegularExpression hostAndPort(u"^([A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?(?:\\.["
                                                u"A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)*)"
                                                "(?::([0-9]{1,5}))?$"_s);
    const QRegularExpressionMatch match = hostAndPort.match(rest);
    if (!match.hasMatch())
        return "names no valid host";
    // The pattern lets through any port of up to five digits, so the range is checked as a number:
    // 70000 and 0 both match above and are refused here. Without a port the group is not captured.
    if (match.hasCaptured(2)) {
        const int port = match.captured(2).toInt();
        if (port < 1 || port > 65535)
            return "has a port outside 1 to 65535";
    }
    return std::nullopt;
}

const BodyShape &visualizerSettingsBody()
{
    static const BodyShape shape {
        optional("enabled", FieldShape::boolean()),
        optional("enabled_categories",
            FieldShape::arrayOf(FieldShape::choice({ "kitchen", "bathroom" }), 2)),
        optional("enabled_scene_ids",
            FieldShape::arrayOf(FieldShape::text(64), 100).naming("scenes the visualizer offers")),
        optional("embed_origins",
            FieldShape::arrayOf(FieldShape::text(255), 50)
                .ruledBy("web origins (scheme, host and port), each once")),
    };
    return shape;
}

Json VisualizerSettings::stored(std::int64_t companyId)
{
    // Starting from the defaults fills what the saved document lacks: a saved {"enabled": false}
    // still comes back with its three lists, empty.
    Json settings = visualizerDefaults();
    if (const std::optional<Json> saved
        = loadCompanyDocument(_db, companyId, kVisualizerDocument)) {
        for (const auto &[key, value] : saved->items()) {
            if (settings.contains(key))
                settings[key] = value;
        }
    }
    return settings;
}

// Adds what a client may see but not set. Both callers add it to the answer only; save has already
// written its document by then, so these members are not stored with it.
Json VisualizerSettings::withReadOnly(std::int64_t companyId, Json settings)
{
    settings["available_scenes"] = availableScenes();
    settings["embed_snippet"] = snippetFor(companyId, companyName(_db, companyId));
    settings["company_id"] = std::to_string(companyId);
    return settings;
}

Response VisualizerSettings::show(const Session &session)
{
    const std::int64_t company = requireCompany(session);
    return Response::ok(withReadOnly(company, stored(company)));
}

Response VisualizerSettings::save(const Session &session, const Request &request)
{
    const std::int64_t company = requireCompany(session);
    const Json body = parseObjectBody(request.body);
    FieldReader reader(body);
    Json settings = stored(company);
    // Members the body leaves out keep their stored values, so a body with `enabled` alone does
    // not clear the lists. The checks below run on the merged result and so cover stored values as
    // well.
    for (const auto &[key, value] : body.items())
        settings[key] = value;
    for (const Json &scene : settings["enabled_scene_ids"]) {
        if (!isScene(scene.get<std::string>()))
            reader.fail(
                "enabled_scene_ids", "Scene " + scene.get<std::string>() + " is not offered.");
    }
    // Built anew so that the trimmed origins are stored in place of the ones given.
    Json origins = Json::array();
    QSet<QString> seen;
    for (const Json &given : settings["embed_origins"]) {
        const std::string origin
            = QString::fromStdString(given.get<std::string>()).trimmed().toStdString();
        if (const std::optional<std::string> refusal = embedOriginRefusal(origin)) {
            reader.fail("embed_origins", "The origin \"" + origin + "\" " + *refusal + ".");
            continue;
        }
        // Origins are compared without regard to case, so two spellings that differ only in
        // capitals are one origin listed twice. The first is kept as it was typed.
        if (!seen.contains(QString::fromStdString(origin).toLower())) {
            seen.insert(QString::fromStdString(origin).toLower());
            origins.push_back(origin);
        } else {
            reader.fail("embed_origins", "The origin \"" + origin + "\" is listed twice.");
        }
    }
    // Nothing has been written up to here, so a refused save leaves the stored settings as they
    // were.
    reader.throwIfFailed();
    settings["embed_origins"] = origins;
    // The write is made as a PUT of the whole merged document, not of the body, so the members the
    // client left out are in it.
    Request write;
    write.method = "PUT";
    write.body = QByteArray::fromStdString(settings.dump());
    _resources.document(company, 0, kVisualizerDocument, write, visualizerDefaults());
    return Response::ok(withReadOnly(company, settings));
}

Response VisualizerSettings::widgetPage(const Request &request)
{
    const auto id = parseId(request.queryValue(u"company"_s));
    const std::string name = id ? companyName(_db, *id) : std::string();
    // A missing or malformed id and an id without a company all end as an empty name and so as
    // 404. Past this point `id` surely holds a value.
    if (name.empty())
        throw ApiError::notFound();
    const Json settings = stored(*id);
    const std::string body = settings["enabled"] == true
        ? "<p>Pick a room scene to see your cabinets in it.</p><ul>" + offeredSceneItems(settings)
            + "</ul>"
        : "<p>This room visualizer is switched off.</p>";
    Response page = htmlPage(200, {}, name + " room visualizer",
        "body{font-family:sans-serif;margin:2em}", "<h1>" + escapeHtml(name) + "</h1>" + body);
    // Only the origins the company lists may frame the page (with the stand-in's own pages);
    // an empty list lets every site embed it.
    std::string ancestors;
    // Stored origins are tested again before they go into the header, and one that fails is passed
    // over.
    for (const Json &origin : settings["embed_origins"]) {
        if (origin.is_string() && !embedOriginRefusal(origin.get<std::string>()))
            ancestors += " " + origin.get<std::string>();
    }
    // Asks whether the stored list is empty, not whether `ancestors` is. If every listed origin
    // was passed over, the policy is 'self' alone, instead of no header, which would open the page
    // to every site.
    if (!settings["embed_origins"].empty())
        page.headers.append({ "Content-Security-Policy",
            QByteArray::fromStdString("frame-ancestors 'self'" + ancestors) });
    return page;
}

} // namespace backend
