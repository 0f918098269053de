/*
 * Keeps a company's e-mail look in one stored document and draws the HTML around its mails from
 * it. The look is the defaults with the stored values laid over them, and preview, wrapper and
 * dress all draw through frame. The same document holds the mail server and the logo links, so
 * each write loads it whole, changes its own keys and stores it whole. Drawing can write as well:
 * the first mail to show a logo stores a token for it, which serveLogo later turns back into the
 * file.
 */
#include "backend/company/email_look.h"

#include "backend/messaging/mail_words.h"
#include "backend/server/address_checks.h"
#include "backend/server/clock.h"
#include "backend/server/company_documents.h"
#include "backend/server/deferred_answer.h"
#include "backend/server/html_text.h"
#include "backend/server/json_text.h"

#include <QRegularExpression>
#include <QString>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// Name of the one document per company, stored under user 0. Storing only the look's keys would
// lose the mail server and the logo links kept beside them.
const char *const kDocument = "settings/email-template";
// Kept in the same document, but not part of the look.
const char *const kMailServer = "smtp";
// Belongs to the look, but reset and a PUT that leaves it out keep the stored logo.
const char *const kLogo = "header_logo_url";
// The links the header's logos were shown under, each token naming the stored file.
const char *const kLogoLinks = "header_logo_links";
const char *const kColours[] = { "header_background_color", "header_text_color",
    "button_background_color", "button_text_color" };
// 2,097,152 bytes; a file of exactly this size is still accepted.
constexpr qsizetype kLargestLogo = 2 * 1024 * 1024;
// Runs in step with kLinkNames: both are read with the same index, so "twitter" is shown as X. A
// new network needs an entry at the same place in both.
const char *const kLinks[] = { "facebook", "instagram", "linkedin", "twitter" };
const char *const kLinkNames[] = { "Facebook", "Instagram", "LinkedIn", "X" };

// Six digits in either case are required: #586f7d passes, #FFF and null do not. lookColour hands
// on a look's value only if it passes here, and the colours go into the style attributes without
// escaping.
bool isColour(const Json &value)
{
    static const QRegularExpression hex(u"^#[0-9A-Fa-f]{6}$"_s);
    return value.is_string() && hex.match(fromStd(value.get<std::string>())).hasMatch();
}

// Null and the empty string both count as not set, which lets a client empty an address without
// failing its check.
bool givesText(const Json &value)
{
    return value.is_string() && !value.get<std::string>().empty();
}

// Missing, null and non-text values all come back as an empty string, so callers test only for
// empty.
std::string lookText(const Json &look, const char *key)
{
    const auto found = look.find(key);
    return found != look.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::string escaped(const std::string &value)
{
    return escapeHtml(value);
}

// What of a look cannot be stored or drawn; the body's shape has already been checked.
FieldErrors faults(const Json &look)
{
    FieldErrors errors;
    // A colour that is sent must be valid, so null is refused; leaving the key out is the way to
    // send none.
    for (const char *key : kColours) {
        if (const auto found = look.find(key); found != look.end() && !isColour(*found))
            errors.emplace_back(key, "The colour must be written as #RRGGBB.");
    }
    for (const char *key : { "footer_email", "reply_to_email" }) {
        // givesText stands before the get, which would throw on a value that is not a string.
        if (const auto found = look.find(key); found != look.end() && givesText(*found)
            && !looksLikeEmail(found->get<std::string>())) {
            errors.emplace_back(key, "The address is not valid.");
        }
    }
    if (const auto website = look.find("footer_website");
        website != look.end() && givesText(*website) && !isWebAddress(*website)) {
        errors.emplace_back("footer_website", "The address must start with http:// or https://.");
    }
    if (const auto links = look.find("footer_social_links");
        links != look.end() && links->is_object()) {
        // Only the networks in kLinks are checked, each under its own dotted name such as
        // footer_social_links.facebook.
        for (const char *key : kLinks) {
            if (const auto link = links->find(key);
                link != links->end() && givesText(*link) && !isWebAddress(*link)) {
                errors.emplace_back(std::string("footer_social_links.") + key,
                    "The address must start with http:// or https://.");
            }
        }
    }
    return errors;
}

// Gathers all the faults into one validation answer and hands the look back, so the check can wrap
// the parsing of a body.
Json checked(const Json &look)
{
    if (FieldErrors errors = faults(look); !errors.empty())
        throw ApiError::validation(std::move(errors));
    return look;
}

// A missing or malformed colour falls back to the default. The key must be one of the defaults,
// because the const operator[] cannot add a missing one.
std::string lookColour(const Json &look, const char *key)
{
    const auto found = look.find(key);
    return found != look.end() && isColour(*found) ? found->get<std::string>()
                                                   : emailLookDefaults()[key].get<std::string>();
}

// Each part brings its own line break in front, so an empty one leaves no blank line. The name
// always comes first and is passed in, since frame has already chosen between the look's name and
// the company's.
std::string footerHtml(const Json &look, const std::string &company)
{
    std::string footer = "<strong>" + escaped(company) + "</strong>";
    for (const char *key : { "footer_address", "footer_phone" }) {
        if (const std::string value = lookText(look, key); !value.empty())
            footer += "<br>" + escaped(value);
    }
    if (const std::string email = lookText(look, "footer_email"); !email.empty())
        footer += "<br><a href=\"mailto:" + escaped(email) + "\">" + escaped(email) + "</a>";
    // Checked again when drawn, as are the social links below: a stored value that is no web
    // address is left out instead of becoming a link.
    if (const auto website = look.find("footer_website");
        website != look.end() && isWebAddress(*website)) {
        const std::string address = escaped(website->get<std::string>());
        footer += "<br><a href=\"" + address + "\">" + address + "</a>";
    }
    std::string links;
    if (const auto social = look.find("footer_social_links");
        social != look.end() && social->is_object()) {
        for (std::size_t i = 0; i < std::size(kLinks); ++i) {
            if (const auto link = social->find(kLinks[i]);
                link != social->end() && isWebAddress(*link)) {
                // The dot goes only between links: with Facebook and LinkedIn set, the line reads
                // Facebook · LinkedIn.
                links += (links.empty() ? "" : " · ") + std::string("<a href=\"")
                    + escaped(link->get<std::string>()) + "\">" + kLinkNames[i] + "</a>";
            }
        }
    }
    if (!links.empty())
        footer += "<br>" + links;
    if (const std::string note = lookText(look, "footer_text"); !note.empty())
        footer += "<br><small>" + escaped(note) + "</small>";
    return footer;
}

// A message as a client would get it, in the company's language and currency, with a button in
// the look's button colours.
std::string sampleBody(const Json &look, const MailReader &company, const std::string &currency)
{
    std::string text = company.say({ "<p>Hello Maria Souza,</p><p>Your quote Q-1042 for the "
                                     "kitchen cabinets is ready: 12 base units and 8 wall units, "
                                     "{total} after the 5% discount.</p>",
        "<p>Olá Maria Souza,</p><p>Seu orçamento Q-1042 dos armários da cozinha está "
        "pronto: 12 armários de base e 8 aéreos, {total} com 5% de desconto.</p>",
        "<p>Hola María Souza,</p><p>Su presupuesto Q-1042 de los muebles de cocina está "
        "listo: 12 bajos y 8 altos, {total} con el 5% de descuento.</p>" });
    const std::string placeholder = "{total}";
    // Every translation above must contain {total}; without it find returns npos and replace
    // throws. The amount is put in afterwards because its form depends on the company's language
    // and currency.
    text.replace(text.find(placeholder), placeholder.size(),
        escaped(moneyText(18430.50, currency, company)));
    return text
        + "<p><a style=\"display: inline-block; padding: 12px 24px; border-radius: 4px; "
          "text-decoration: none; background: "
        + lookColour(look, "button_background_color") + "; color: "
        + lookColour(look, "button_text_color") + "\" href=\"https://example.com/quote\">"
        + company.say({ "View quote", "Ver orçamento", "Ver presupuesto" }) + "</a></p>";
}

} // namespace

// Also serves as the list of keys that make up the look: look shows only these, and PUT and reset
// clear only these. A new setting has to be added here, with null where it has no default, or it
// is stored but never shown.
const Json &emailLookDefaults()
{
    static const Json defaults { { "header_logo_url", nullptr }, { "header_logo_size", 50 },
        { "header_background_color", "#586F7D" }, { "header_text_color", "#FFFFFF" },
        { "footer_company_name", nullptr }, { "footer_address", nullptr },
        { "footer_phone", nullptr }, { "footer_email", nullptr }, { "footer_website", nullptr },
        { "footer_text", nullptr }, { "footer_social_links", nullptr },
        { "button_background_color", "#586F7D" }, { "button_text_color", "#FFFFFF" },
        { "custom_css", nullptr }, { "send_from_mailbox", false },
        { "default_mail_account_id", nullptr }, { "force_own_mailbox", false },
        { "mail_routing", Json::object() }, { "reply_to_mode", "company" },
        { "reply_to_email", nullptr }, { "reply_to_routing", Json::object() } };
    return defaults;
}

// A company without a document, or with one that is not an object, gets an empty object, so
// callers can read and set keys without checking.
Json EmailLook::stored(std::int64_t companyId)
{
    Json data = loadCompanyDocument(_db, companyId, kDocument).value_or(Json::object());
    return data.is_object() ? data : Json::object();
}

// Replaces the data as a whole, so pass what stored returned with the changes made in it.
// serveLogo searches for the same name and user 0.
void EmailLook::store(std::int64_t companyId, const Json &data)
{
    auto write = _db.prepare(
        "INSERT OR REPLACE INTO documents (company_id, user_id, name, data, updated_at) "
        "VALUES (?, 0, ?, ?, ?)");
    write.bind(1, companyId)
        .bind(2, std::string(kDocument))
        .bind(3, dumpJson(data))
        .bind(4, nowText())
        .run();
}

// Stored keys that the defaults lack stay out: with header_logo_size 80 and an smtp object stored,
// the result has size 80 and no smtp. A stored null does replace a default.
Json EmailLook::look(std::int64_t companyId)
{
    Json look = emailLookDefaults();
    const Json data = stored(companyId);
    for (const auto &[key, value] : data.items()) {
        if (look.contains(key))
            look[key] = value;
    }
    return look;
}

// Reads the settings on GET and writes them on PUT or PATCH; any other method is answered with
// 405.
Response EmailLook::settings(std::int64_t companyId, const Request &request)
{
    if (request.method == "PUT" || request.method == "PATCH") {
        const Json body = checked(parseObjectBody(request.body));
        // Comes before the document is loaded and stored, so a refused picture leaves the saved
        // look as it was.
        _uploads.requireCompanyPicture(companyId, body.value(kLogo, Json()), kLogo);
        Json data = stored(companyId);
        // PUT replaces the look and PATCH adds to it. With a button colour stored and only
        // footer_text sent, PUT brings the default colour back and PATCH keeps the stored one.
        if (request.method == "PUT") {
            for (const auto &[key, value] : emailLookDefaults().items()) {
                if (key != kLogo)
                    data.erase(key);
            }
        }
        for (const auto &[key, value] : body.items())
            data[key] = value;
        store(companyId, data);
        return Response::ok(Json { { "settings", look(companyId) } });
    }
    if (request.method != "GET")
        throw ApiError(405, "method_not_allowed", "This method is not allowed on this path.");
    const Json data = stored(companyId);
    // An uploaded logo alone does not count as custom settings.
    bool custom = false;
    for (const auto &[key, value] : emailLookDefaults().items())
        custom = custom || (key != kLogo && data.contains(key));
    // Shown until a server is saved; saved values then replace these one by one.
    Json smtp = Json { { "configured", false }, { "port", 587 }, { "encryption", "tls" } };
    if (const auto server = data.find(kMailServer); server != data.end() && server->is_object()) {
        for (const auto &[key, value] : server->items())
            smtp[key] = value;
        // Set after the copy, so a saved server is reported as configured whatever its own keys
        // say.
        smtp["configured"] = true;
    }
    const Json logo = data.value(kLogo, Json());
    return Response::ok(Json { { "settings", look(companyId) }, { "defaults", emailLookDefaults() },
        { "has_custom_settings", custom },
        { "available_variables",
            { { "company_name", "The company's name" }, { "client_name", "The client's name" },
                { "email_body", "The message itself" } } },
        { "email_logo_url", logo }, { "smtp", smtp } });
}

// Draws a look without saving it, though frame may still store a link for its logo.
Response EmailLook::preview(std::int64_t companyId, const Request &request)
{
    const Json body = parseObjectBody(request.body);
    Json shown = look(companyId);
    if (const auto given = body.find("settings"); given != body.end() && given->is_object()) {
        // The settings sent are laid over the defaults and not the saved look, so a key left out
        // is drawn with its default. Without settings in the body, the saved look is shown.
        shown = emailLookDefaults();
        const Json override = checked(*given);
        _uploads.requireCompanyPicture(
            companyId, override.value(kLogo, Json()), std::string("settings.") + kLogo);
        for (const auto &[key, value] : override.items())
            shown[key] = value;
    }
    return Response::ok(Json { { "html",
        frame(companyId, shown,
            sampleBody(shown, companyReader(_db, companyId),
                companyCurrency(_db, companyId).value_or("USD"))) } });
}

// Gives the frame around a marker, for a caller that puts the message in itself.
Response EmailLook::wrapper(std::int64_t companyId)
{
    return Response::ok(
        Json { { "html", frame(companyId, look(companyId), "__EMAIL_BODY_PLACEHOLDER__") } });
}

// Clears the look's keys except the logo. The mail server and the logo links stay, so the pictures
// in mails already sent can still be found.
Response EmailLook::reset(std::int64_t companyId)
{
    Json data = stored(companyId);
    for (const auto &[key, value] : emailLookDefaults().items()) {
        if (key != kLogo)
            data.erase(key);
    }
    store(companyId, data);
    return Response::ok(Json { { "settings", look(companyId) } });
}

Response EmailLook::uploadLogo(std::int64_t companyId, const Request &request)
{
    const FormPart *logo = nullptr;
    if (request.form) {
        for (const FormPart &part : *request.form) {
            // A part without a file name is an ordinary form field and is passed over; of several
            // files, the last one counts.
            if (part.name == u"logo"_s && part.fileName)
                logo = &part;
        }
    }
    if (!logo)
        throw ApiError::validation({ { "logo", "Choose a picture to upload." } });
    // The type is judged from the bytes, not from the file's name.
    if (!pictureTypeOf(logo->data))
        throw ApiError::validation({ { "logo", "The logo must be a PNG, JPEG or WebP picture." } });
    if (logo->data.size() > kLargestLogo)
        throw ApiError::validation({ { "logo", "The logo is larger than 2 MB." } });
    // Reached only after all checks, so a refused file is never stored. serveLogo later asks
    // isLogoFolder about the folder a file lies in.
    const Json url = _uploads.store(companyId, *logo, u"email_logos"_s)["url"];
    Json data = stored(companyId);
    data[kLogo] = url;
    store(companyId, data);
    return Response::ok(Json { { "url", url } });
}

// Drops only the reference: the stored file and its links are left alone, so mails already sent
// keep their picture. New mails fall back to the company's logo.
Response EmailLook::removeLogo(std::int64_t companyId)
{
    Json data = stored(companyId);
    data.erase(kLogo);
    store(companyId, data);
    return Response::message(u"Logo removed"_s);
}

// Gives the public address of a logo. The same file keeps its token, so each mail that shows it
// carries the same address; only a file without one causes a write.
std::string EmailLook::logoAddress(std::int64_t companyId, const std::string &url)
{
    const QString name = _uploads.storedNameOf(companyId, url);
    // An address that names no stored file of the company is returned unchanged.
    if (name.isEmpty())
        return url;
    Json data = stored(companyId);
    Json &links = data[kLogoLinks];
    // The lookup above adds a null when the key is missing, and this turns it into an object that
    // can take tokens.
    if (!links.is_object())
        links = Json::object();
    std::string token;
    for (const auto &[kept, storedName] : links.items()) {
        if (storedName == toStd(name))
            token = kept;
    }
    if (token.empty()) {
        // Two UUIDs of 32 hexadecimal digits each make the 64 that serveLogo's pattern demands;
        // change both together.
        token = toStd(QUuid::createUuid().toString(QUuid::Id128)
            + QUuid::createUuid().toString(QUuid::Id128));
        links[token] = toStd(name);
        store(companyId, data);
    }
    return toStd(_uploads.publicBase()) + "/email-logos/" + token;
}

// Finds the company by the token alone, as the address in a mail carries nothing else. An unknown
// token and a file that may not be shown get the same not-found answer.
Response EmailLook::serveLogo(const QString &token)
{
    static const QRegularExpression kToken(u"^[0-9a-f]{64}$"_s);
    if (!kToken.match(token).hasMatch())
        throw ApiError::notFound();
    // The token is hexadecimal only: nothing in it means anything to LIKE.
    auto holders = _db.prepare("SELECT company_id, data FROM documents WHERE name = ? AND "
                               "user_id = 0 AND data LIKE ?");
    // LIKE only narrows the search, since it matches the token anywhere in the data. The loop then
    // accepts a document only if the token is a key among its logo links.
    holders.bind(1, std::string(kDocument)).bind(2, u"%"_s + token + u"%"_s);
    std::optional<std::pair<std::int64_t, QString>> found;
    while (!found && holders.step()) {
        // Parsed without exceptions: broken data gives a value that is no object, and the search
        // moves on to the next document.
        const Json data = Json::parse(holders.bytes(1).toStdString(), nullptr, false);
        const Json links = data.is_object() ? data.value(kLogoLinks, Json()) : Json();
        if (links.is_object() && links.contains(toStd(token)) && links[toStd(token)].is_string())
            found.emplace(holders.integer(0), fromStd(links[toStd(token)].get<std::string>()));
    }
    holders.run();
    if (!found)
        throw ApiError::notFound();
    const std::optional<Uploads::Stored> file = _uploads.stored(found->second);
    // Only a picture the company stored as a logo goes out this way.
    if (!file || file->companyId != found->first || !isLogoFolder(file->folder))
        throw ApiError::notFound();
    return _uploads.serve(*file);
}

// A missing server is thrown at once; the outcome of the check itself goes out later through
// respond.
void EmailLook::testMailServer(std::int64_t companyId, const Responder &respond)
{
    const std::optional<MailServer> server = _delivery.serverOf(companyId);
    if (!server)
        throw ApiError(422, "no_mail_server", "No outgoing mail server is saved.");
    // One fixed text for each way it fails, in the company's language; nothing the peer said.
    const MailReader reader = companyReader(_db, companyId);
    // respond and reader are captured by value, because the callback may run after this method has
    // returned. The inner function may use references, as it needs them only during the callback.
    _delivery.check(*server, [respond, reader](const ServerAnswer &answer) {
        answerDeferred(respond, [&answer, &reader] {
            if (!answer.ok)
                throw ApiError(
                    422, "mail_server_refused", mailServerFailureText(answer.failure, reader));
            // A server that took the company's sign-in is the company's: its greeting is told.
            Response response = Response::message(
                QString::fromStdString(answer.words.empty() ? "OK" : answer.words));
            response.body["data"] = Json { { "server_answer", answer.words } };
            return response;
        });
    });
}

// Turns an outgoing mail into what is sent: the framed body, a sender name and a reply address.
// The name and the address each fall back to the company's own when the look or the rule gives
// none.
DressedMail EmailLook::dress(std::int64_t companyId, const OutgoingMail &mail)
{
    const Json shown = look(companyId);
    // A template's own rule stands before the company's.
    const bool own = !mail.replyToMode.empty();
    // Mode and address come from the same source: a template that sets a mode never borrows the
    // company's custom address.
    const std::string mode = own ? mail.replyToMode : lookText(shown, "reply_to_mode");
    const std::string custom = own ? mail.replyToEmail : lookText(shown, "reply_to_email");
    // Modes other than custom and sender, such as the default "company", give an empty address.
    // That leads to the company's e-mail below, as does custom with no address filled in.
    std::string replyTo = mode == "custom" ? custom
        : mode == "sender"                 ? mail.senderEmail
                                           : std::string();
    if (replyTo.empty())
        replyTo = companyEmail(_db, companyId);
    std::string name = lookText(shown, "footer_company_name");
    if (name.empty())
        name = companyName(_db, companyId);
    return DressedMail { frame(companyId, shown, mail.body), name, replyTo };
}

// Puts bodyHtml in as it stands, so callers must pass finished HTML; the name, the footer texts
// and the logo address are escaped here or in footerHtml.
std::string EmailLook::frame(std::int64_t companyId, const Json &look, const std::string &bodyHtml)
{
    std::string company = lookText(look, "footer_company_name");
    if (company.empty())
        company = companyName(_db, companyId);
    const std::string headerText = lookColour(look, "header_text_color");
    std::string logo;
    // The e-mail's own logo, else the company's. Only a picture the company stored: never another
    // host (a tracker in every mail), another company's file or a path of the server, whatever an
    // older run kept.
    std::string url = lookText(look, kLogo);
    if (!_uploads.holdsPicture(companyId, url))
        url = companyLogo(_db, companyId);
    // Asked again because the address may now be the company's logo; if that is not a stored
    // picture either, the header shows the name alone.
    if (_uploads.holdsPicture(companyId, url)) {
        // Only a whole number sets the height; null or a text such as "80" gives 50.
        const auto size = look.value("header_logo_size", Json(50));
        logo = "<img src=\"" + escaped(logoAddress(companyId, url)) + "\" height=\""
            + std::to_string(size.is_number_integer() ? size.get<std::int64_t>() : 50)
            + "\" alt=\"\"><br>";
    }
    // The shape the compose dialog's strips rely on: a 600-wide card whose first row is the
    // header and last row the footer, and the legal lines in a table of their own below it.
    return "<html><head><meta charset=\"utf-8\"></head><body>"
           "<table width=\"100%\"><tr><td align=\"center\">"
           "<table width=\"600\"><tr><td align=\"center\" style=\"padding: 20px; background: "
        + lookColour(look, "header_background_color") + "; color: " + headerText + "\">" + logo
        + "<h2 style=\"margin: 0; color: " + headerText + "\">" + escaped(company)
        + "</h2></td></tr><tr><td>" + bodyHtml + "</td></tr><tr><td style=\"padding-bottom: 20px\">"
        + footerHtml(look, company)
        + "</td></tr></table>"
          "<table style=\"margin-top: 20px\"><tr><td>"
        + companyReader(_db, companyId)
              .say({ "Sent with Torvanel", "Enviado com Torvanel", "Enviado con Torvanel" })
        + "</td></tr></table></td></tr></table></body></html>";
}

} // namespace backend
