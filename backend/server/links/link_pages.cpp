/*
 * Shows people who open a dead link a readable page where a program would get the JSON envelope.
 * linkRow wraps a route's handler and catches its refusals; the request's Accept header decides
 * between the two forms, and the page is written in the reader's language. What is not shown as a
 * page is thrown on unchanged, so the usual error answer still applies.
 */
#include "backend/server/links/link_pages.h"

#include "backend/server/html_page.h"
#include "backend/server/html_text.h"

namespace backend {

namespace {

const char *const kLinkPageStyle
    = "body{font-family:sans-serif;max-width:40em;margin:2em auto;padding:0 1em;color:#222}";

/// The page a browser is shown for a link that leads nowhere: what happened, why when known, and
/// whom to ask.
Response refusalPage(int status, const LinkReader &reader, const std::optional<SpokenText> &why)
{
    const std::string &language = reader.locale;
    // Only 410 says the link has ended; any other status gets the "not found" title.
    const std::string title = spokenIn(status == 410
            ? SpokenText { "This link is no longer active", "Este link não está mais ativo",
                "Este enlace ya no está activo" }
            : SpokenText { "Link not found", "Link não encontrado", "Enlace no encontrado" },
        language);
    // Escaped here because `body` goes into the page as markup; htmlPage escapes the plain title
    // itself.
    std::string body = "<h1>" + escapeHtml(title) + "</h1>";
    // A known reason takes the place of the general advice. A 410 without one shows neither, as
    // checking the address would not revive an ended link.
    if (why)
        body += "<p>" + escapeHtml(spokenIn(*why, language)) + "</p>";
    else if (status != 410)
        body += "<p>"
            + escapeHtml(spokenIn({ "Check that the whole address was copied, or ask whoever sent "
                                    "it for a new link.",
                                      "Confira se o endereço foi copiado inteiro, ou peça um novo "
                                      "link a quem o enviou.",
                                      "Compruebe que se copió la dirección completa, o pida un "
                                      "enlace nuevo a quien se lo envió." },
                language))
            + "</p>";
    // The company's name is joined in before escaping, so a name with "&" in it shows as written.
    if (!reader.company.empty())
        body += "<p>"
            + escapeHtml(spokenIn({ "Questions? Contact " + reader.company + ".",
                                      "Dúvidas? Fale com " + reader.company + ".",
                                      "¿Preguntas? Comuníquese con " + reader.company + "." },
                language))
            + "</p>";
    // spokenIn also picks the page's language tag, so it matches the texts: "pt-PT" gives "pt-BR",
    // and an unknown language gives "en".
    return htmlPage(
        status, spokenIn({ "en", "pt-BR", "es" }, language), title, kLinkPageStyle, body);
}

} // namespace

bool wantsPage(const Request &request)
{
    return request.header("Accept").contains("text/html");
}

// The base gets one plain message, so the JSON form reads the same in every language; `why` is
// used for the page alone.
LinkRefused::LinkRefused(int status, std::string errorCode, const std::string &message,
    LinkReader reader, std::optional<SpokenText> why)
    : ApiError(status, std::move(errorCode), message)
    , _reader(std::move(reader))
    , _why(std::move(why))
{ }

Route<OpenCall> linkRow(Route<OpenCall> row)
{
    // The old handler is moved into the lambda before the assignment puts the lambda in its place.
    row.handler
        = [handler = std::move(row.handler)](const OpenCall &call, const PathMatch &path) -> bool {
        // LinkRefused is an ApiError too, so it must be caught first, or its reader and reason
        // would be lost. The bare throws pass on the original exception with its full type.
        try {
            return handler(call, path);
        } catch (const LinkRefused &refused) {
            if (!wantsPage(call.request))
                throw;
            return reply(
                call.respond, refusalPage(refused.status(), refused.reader(), refused.why()));
        } catch (const ApiError &refused) {
            // Other refusals, such as a 422, stay JSON even for a browser, since the page has
            // words only for links that are missing or ended.
            if (!wantsPage(call.request) || (refused.status() != 404 && refused.status() != 410))
                throw;
            // A plain ApiError knows no reader, so the browser's own language is used, and the
            // empty company leaves out the contact line.
            const LinkReader browser { call.request.header("Accept-Language").toStdString(), {} };
            return reply(call.respond, refusalPage(refused.status(), browser, std::nullopt));
        }
    };
    return row;
}

} // namespace backend
