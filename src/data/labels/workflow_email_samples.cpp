/*
 * Fills a workflow e-mail with sample data and turns its lone links into buttons for a preview.
 * replaceVariablesWithSamples passes the variable names found by templatetext::filled to
 * sampleValue, which walks an ordered rule table built on first use. stylizeActionLinks is a
 * separate pass over the HTML and shares only the constants of this namespace with the other two.
 */
#include "data/labels/workflow_email_samples.h"

#include "template_text/template_text.h"

#include <QRegularExpression>

#include <array>

using namespace Qt::StringLiterals;

namespace workflowemailpreview {

namespace {

// stylizeActionLinks writes this same text into its tables, so a pass over its own output finds it
// and changes nothing.
constexpr QStringView kStyledMark = u"cellpadding=\"0\" cellspacing=\"0\"";
const QString kSampleDate = u"Feb 22, 2026"_s;
const QString kSampleMoney = u"$1,250.00"_s;
const QString kSampleAddress = u"123 Main St, Boston, MA"_s;
const QString kSampleWebsite = u"https://torvanel.com"_s;
// Built from kSampleWebsite, so it must stay below it: these constants are initialised in the
// order they are written.
const QString kSamplePortal = kSampleWebsite + u"/portal"_s;

enum class Match { contains, equals };

// The part must be in lower case, since sampleValue compares it with a lower-cased name.
struct SampleRule {
    Match match;
    QString part;
    QString sample;
};

// First match wins: "company_email" is an e-mail before it is a company's, "due_date" a date.
const std::array<SampleRule, 28> &sampleRules()
{
    static const QString fullName = kSampleFullName.toString();
    // Narrow parts stand above the wide ones they contain: below "name", "company_name" would
    // never be reached and the person would be shown instead. The array's size is part of its
    // type, so a new rule needs the number raised here and in the return type. A size above the
    // number of rows would add blank rows, whose empty part is contained in any name.
    static const std::array<SampleRule, 28> rules { {
        { Match::contains, u"first_name"_s, fullName.section(u' ', 0, 0) },
        { Match::contains, u"client_name"_s, fullName },
        { Match::equals, u"user_name"_s, fullName },
        { Match::contains, u"project_name"_s, u"Kitchen Remodel"_s },
        { Match::contains, u"project_number"_s, u"PRJ-2026-1001"_s },
        { Match::contains, u"quote_number"_s, u"Q-2026-0107"_s },
        { Match::contains, u"invoice_number"_s, u"INV-2026-0042"_s },
        { Match::contains, u"contract_number"_s, u"CTR-2026-0012"_s },
        { Match::contains, u"contract_title"_s, u"Kitchen Cabinets Contract"_s },
        { Match::contains, u"stage"_s, u"In Production"_s },
        { Match::contains, u"amount"_s, kSampleMoney },
        { Match::contains, u"total"_s, kSampleMoney },
        { Match::contains, u"balance"_s, kSampleMoney },
        { Match::contains, u"date"_s, kSampleDate },
        { Match::contains, u"time"_s, u"10:30 AM"_s },
        { Match::contains, u"email"_s, u"maria.oliveira@example.com"_s },
        { Match::contains, u"phone"_s, u"(555) 123-4567"_s },
        { Match::contains, u"website"_s, kSampleWebsite },
        { Match::contains, u"link"_s, kSamplePortal },
        { Match::contains, u"url"_s, kSamplePortal },
        { Match::contains, u"company_name"_s, u"Your Company"_s },
        { Match::contains, u"name"_s, fullName },
        { Match::contains, u"location"_s, kSampleAddress },
        { Match::contains, u"address"_s, kSampleAddress },
        { Match::contains, u"material"_s, u"Shaker — White"_s },
        { Match::contains, u"shape"_s, u"L-Shape"_s },
        { Match::contains, u"message"_s, u"I need new cabinets for my kitchen."_s },
        { Match::equals, u"current_year"_s, u"2026"_s },
    } };
    return rules;
}

} // namespace

QString sampleValue(const QString &name)
{
    // Letter case is dropped only for matching; an unknown "Foo" is shown as "[Foo]".
    const QString key = name.toLower();
    for (const SampleRule &rule : sampleRules()) {
        if (rule.match == Match::equals ? key == rule.part : key.contains(rule.part))
            return rule.sample;
    }
    return u"["_s + name + u"]"_s;
}

QString replaceVariablesWithSamples(const QString &html)
{
    return QString::fromStdString(templatetext::filled(
        html.toStdString(),
        [](std::string_view name) -> std::optional<std::string> {
            // A string_view need not end in a zero, so its size is passed along. A value always
            // comes back, since sampleValue has a text for unknown names too.
            return sampleValue(QString::fromUtf8(name.data(), qsizetype(name.size())))
                .toStdString();
        },
        templatetext::Into::text));
}

QString stylizeActionLinks(const QString &html)
{
    if (html.contains(kStyledMark))
        return html;
    // Capture 1 is the link's address and capture 2 its inner HTML. The dot matches line breaks,
    // so a link spread over several lines is found too.
    static const QRegularExpression lonelyLink(
        u"<p[^>]*>\\s*<a\\s+href=[\"']([^\"']*)[\"'][^>]*>(.*?)</a>\\s*</p>"_s,
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    QString result;
    qsizetype from = 0;
    for (const QRegularExpressionMatch &match : lonelyLink.globalMatch(html)) {
        // Copies what lies between the previous match and this one. With one match from 2 to 27 in
        // a text of 28 characters, this copies the first two, the button replaces the match, and
        // the line after the loop adds the last character.
        result += QStringView(html).mid(from, match.capturedStart() - from);
        result
            += u"<table cellpadding=\"0\" cellspacing=\"0\" border=\"0\" style=\"margin: 16px 0;\"><tr><td style=\"background-color: #586F7D; border-radius: 6px; text-align: center;\"><a href=\""_s
            + match.captured(1)
            + u"\" style=\"display: inline-block; padding: 12px 28px; color: #ffffff; text-decoration: none; font-weight: 600; font-size: 16px;\">"_s
            + match.captured(2) + u"</a></td></tr></table>"_s;
        from = match.capturedEnd();
    }
    result += QStringView(html).mid(from);
    return result;
}

} // namespace workflowemailpreview
