/*
 * Builds the HTML around an e-mail body and fills client data into texts. One marker decides
 * whether a design is usable: with it, the design yields the full page and the two framing strips;
 * without it, the body gets a bare page and there are no strips. Each strip is the complete design
 * page with added CSS that hides the unwanted rows, so it depends on the design's table structure.
 * The functions keep no state and work on copies.
 */
#include "presentation/common/email/email_body_wrapping.h"

#include "template_text/template_text.h"

#include "data/models/clients/client.h"

#include <QList>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// A missing design, an empty one and one without the marker are all treated alike.
bool marksBody(const std::optional<QString> &wrapper)
{
    return wrapper && wrapper->contains(kEmailBodyMarker);
}

// Shared by both strips: the design's page without margins, backgrounds or scroll bars, its
// main card as wide as the strip, and the legal footer outside the card left out.
const QString kStripCommonCss = uR"(<style id="compose-strip">
html, body { overflow: hidden !important; height: auto !important; max-height: 100% !important; margin: 0 !important; padding: 0 !important; background: transparent !important; scrollbar-width: none !important; -ms-overflow-style: none !important; }
html::-webkit-scrollbar, body::-webkit-scrollbar { display: none !important; width: 0 !important; height: 0 !important; }
body > table { width: 100% !important; background: transparent !important; }
body > table > tbody > tr > td, body > table > tr > td { padding: 0 !important; }
table[width="600"] { width: 100% !important; max-width: none !important; border-radius: 0 !important; box-shadow: none !important; }
table[style*="margin-top: 20px"] { display: none !important; }
</style>
)"_s;

// Of four rows in the 600-wide table only the first stays visible. The two selectors match rows
// with and without a tbody in between.
const QString kStripHeaderCss = uR"(<style id="compose-strip-header">
table[width="600"] > tbody > tr:not(:first-child), table[width="600"] > tr:not(:first-child) { display: none !important; }
</style>
)"_s;

// The footer also drops the spacing that sat before the hidden social and legal rows.
const QString kStripFooterCss = uR"(<style id="compose-strip-footer">
table[width="600"] > tbody > tr:not(:last-child), table[width="600"] > tr:not(:last-child) { display: none !important; }
table[width="600"] td[style*="padding-bottom: 20px"] { padding-bottom: 0 !important; }
</style>
)"_s;

// An empty first number counts as missing, so the second is used; with neither, the result is an
// empty string.
QString clientPhone(const Client &client)
{
    if (client.phone && !client.phone->isEmpty())
        return *client.phone;
    return client.phone2.value_or(QString());
}

} // namespace

QString wrapEmailBody(const std::optional<QString> &wrapper, const QString &body)
{
    if (!marksBody(wrapper))
        return u"<html><body>"_s + body + u"</body></html>"_s;
    QString page = *wrapper;
    // The body goes in as HTML, without escaping. Inserted text is not searched again, so a marker
    // inside the body itself stays as it is.
    return page.replace(kEmailBodyMarker.toString(), body);
}

std::optional<QString> emailBrandingStrip(const std::optional<QString> &wrapper, bool header)
{
    if (!marksBody(wrapper))
        return std::nullopt;
    QString page = *wrapper;
    // Left in place, the marker could show up as text in the strip.
    page.remove(kEmailBodyMarker.toString());
    return injectHeadCss(page, kStripCommonCss + (header ? kStripHeaderCss : kStripFooterCss));
}

QString injectHeadCss(const QString &html, const QString &css)
{
    // The search is case-sensitive: a page that closes its head with "</HEAD>" gets the style in
    // front instead.
    const qsizetype head = html.indexOf(u"</head>"_s);
    if (head < 0)
        return css + html;
    QString page = html;
    return page.insert(head, css);
}

QString fillClientPlaceholders(
    const QString &text, const std::optional<Client> &client, PlaceholderText kind)
{
    if (!client)
        return text;
    // Takes everything before the first space: "Jane Mary Doe" gives "Jane", a single word is kept
    // whole, and a name starting with a space gives an empty string.
    const QString firstName = client->name.section(u' ', 0, 0);
    const QList<std::pair<QString, QString>> values {
        { u"client_name"_s, client->name },
        { u"client_first_name"_s, firstName },
        { u"client_email"_s, client->email.value_or(QString()) },
        { u"client_phone"_s, clientPhone(*client) },
    };
    // A known placeholder whose client value is missing yields an empty string, while an unknown
    // name yields nullopt, so the template code can tell the two apart.
    return QString::fromStdString(templatetext::filled(
        text.toStdString(),
        [&values](std::string_view name) -> std::optional<std::string> {
            for (const auto &[variable, value] : values) {
                if (variable.toStdString() == name)
                    return value.toStdString();
            }
            return std::nullopt;
        },
        kind == PlaceholderText::html ? templatetext::Into::html : templatetext::Into::text));
}
