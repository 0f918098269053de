/*
 * Keeps one document of chat settings for each company, builds the script tag that embeds the chat
 * and decides whether a visitor may write. `show` and `save` admit members through `companyOf`,
 * while `requireOpen` works without a session, from the company's id and the visitor's request.
 * They all read through `stored`, which lays the saved values over the defaults, so the code after
 * it can index any setting. `save` merges, checks the result and only then writes.
 */
#include "backend/company/chat_widget.h"

#include "backend/server/html_text.h"

#include "backend/server/company_documents.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

const std::string kChatWidgetDocument = "settings/chat-widget";

// Also the list of settings `save` accepts: a key that is neither here nor already saved is
// ignored there, so a new setting has to be added here first.
Json chatWidgetDefaults()
{
    return Json { { "enabled", false }, { "position", "right" }, { "primary_color", "#2563eb" },
        { "theme", "light" }, { "welcome_title", "" }, { "welcome_message", "" },
        { "offline_message", "" }, { "thanks_message", "" }, { "auto_create_lead", true },
        { "hide_powered_by", false }, { "assigned_user_ids", Json::array() } };
}

std::string escapedHtml(const std::string &text)
{
    return escapeHtml(text);
}

// A text is given bare, since `dump` would put JSON quotes around it; other values are given as
// their JSON text.
std::string attributeText(const Json &value)
{
    return value.is_string() ? value.get<std::string>() : value.dump();
}

} // namespace

// Someone who is no member gets the same answer as for a malformed id, so the reply does not tell
// whether the company exists.
std::int64_t ChatWidget::companyOf(const Session &session, const QString &companyId)
{
    const auto id = parseId(companyId);
    if (!id || !membershipOf(_db, session.userId, *id))
        throw ApiError::notFound();
    return *id;
}

Json ChatWidget::stored(std::int64_t companyId)
{
    Request read;
    read.method = "GET";
    const Response response
        = _resources.document(companyId, 0, kChatWidgetDocument, read, chatWidgetDefaults());
    // Saved values win key by key: a document holding only a dark `theme` still gives "right" as
    // `position`. Settings added later thus have a value for companies that saved before.
    Json settings = chatWidgetDefaults();
    const Json saved = response.body.value("data", Json::object());
    for (const auto &[key, value] : saved.items())
        settings[key] = value;
    return settings;
}

// `settings` must hold each key named in the loop, as indexing a const object does not add a
// missing one; what `stored` gives meets this.
Json ChatWidget::withSnippet(std::int64_t companyId, const Json &settings)
{
    std::string attributes = " data-company=\"" + std::to_string(companyId) + "\"";
    // The values stand inside double quotes, so they are escaped: a quote typed into
    // `welcome_title` would otherwise end the attribute.
    for (const char *key : { "position", "primary_color", "theme", "welcome_title" })
        attributes += std::string(" data-") + key + "=\""
            + escapedHtml(attributeText(settings[key])) + "\"";
    return Json { { "settings", settings },
        { "embed_snippet",
            "<script src=\"https://widget.torvanel.test/chat.js\"" + attributes
                + " async></script>" } };
}

void ChatWidget::requireOpen(const QString &companyId, const Request &request)
{
    // A malformed id, an unknown company and a chat that is switched off all answer alike. The
    // order matters, as the id is dereferenced only once it has parsed.
    const auto id = parseId(companyId);
    if (!id || companyName(_db, *id).empty() || stored(*id).value("enabled", false) != true)
        throw ApiError::notFound();
    const Json visitor = parseObjectBody(request.body).value("visitor", Json::object());
    const QString email = fromStd(visitor.value("visitor_email", std::string())).trimmed();
    // A visitor who gives no address cannot be matched to a block and is let through.
    if (email.isEmpty())
        return;
    // Both sides are compared in lower case, so a block still matches when ASCII letters differ in
    // case. Blocks marked as deleted do not count.
    auto blocked
        = _db.prepare("SELECT 1 FROM records WHERE company_id = ? AND collection = 'widget-blocks' "
                      "AND deleted_at IS NULL AND lower(json_extract(data, '$.email')) = ?");
    blocked.bind(1, *id).bind(2, toStd(email.toLower()));
    const bool refused = blocked.step();
    blocked.run();
    if (refused)
        throw ApiError(403, "forbidden", "This address may not write to the chat.");
}

Response ChatWidget::show(const Session &session, const QString &companyId)
{
    const std::int64_t id = companyOf(session, companyId);
    return Response::ok(withSnippet(id, stored(id)));
}

Response ChatWidget::save(const Session &session, const QString &companyId, const Request &request)
{
    const std::int64_t id = companyOf(session, companyId);
    const Json body = parseObjectBody(request.body);
    FieldReader reader(body);
    // Starts from what is stored, so a body may name only the settings it changes, while the
    // checks below cover the merged whole.
    Json settings = stored(id);
    static const QRegularExpression colour(u"^#[0-9A-Fa-f]{6}$"_s);
    for (const auto &[key, value] : body.items()) {
        if (!settings.contains(key))
            continue;
        settings[key] = value;
    }
    // Compared as JSON values, so a number or null equals neither text and fails too.
    if (settings["position"] != "left" && settings["position"] != "right")
        reader.fail("position", "The position must be left or right.");
    if (settings["theme"] != "light" && settings["theme"] != "dark" && settings["theme"] != "auto")
        reader.fail("theme", "The theme must be light, dark or auto.");
    // The type is tested first, because `get` throws on a value that is not a text. Short forms
    // such as #fff are refused.
    if (!settings["primary_color"].is_string()
        || !colour.match(QString::fromStdString(settings["primary_color"].get<std::string>()))
                .hasMatch())
        reader.fail("primary_color", "The colour must be written as #RRGGBB.");
    // Lengths are counted in UTF-16 units, so an emoji outside the basic plane takes two of the
    // 100 in a title.
    for (const auto &[key, limit] :
        { std::pair { "welcome_title", 100 }, std::pair { "welcome_message", 500 },
            std::pair { "offline_message", 500 }, std::pair { "thanks_message", 500 } }) {
        if (!settings[key].is_string()
            || QString::fromStdString(settings[key].get<std::string>()).size() > limit)
            reader.fail(key,
                std::string("The ") + key + " may hold at most " + std::to_string(limit)
                    + " characters.");
    }
    // Rebuilt from the parsed ids, so the saved list holds numbers only; order and duplicates stay
    // as sent.
    Json assigned = Json::array();
    if (!settings["assigned_user_ids"].is_array()) {
        reader.fail("assigned_user_ids", "The assigned users must be a list.");
    } else {
        for (const Json &user : settings["assigned_user_ids"]) {
            const auto userId = parseId(QString::fromStdString(idText(user)));
            if (!userId || !membershipOf(_db, *userId, id))
                reader.fail(
                    "assigned_user_ids", "Each assigned user must be a member of the company.");
            else
                assigned.push_back(*userId);
        }
    }
    // Nothing has been written up to here, so a refused save leaves the stored document as it was.
    reader.throwIfFailed();
    settings["assigned_user_ids"] = assigned;
    Request write;
    write.method = "PUT";
    // The whole merged document is sent, defaults included, and not just the keys that changed.
    write.body = QByteArray::fromStdString(settings.dump());
    _resources.document(id, 0, kChatWidgetDocument, write, chatWidgetDefaults());
    return Response::ok(withSnippet(id, settings));
}

} // namespace backend
