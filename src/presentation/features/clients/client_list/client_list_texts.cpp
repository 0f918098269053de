/*
 * Turns a client's data into the short texts shown on the list's cards and finds where a search
 * occurs in them. clientSummaryLines fills the separate pieces and secondLine joins two of them,
 * so a caller can still style the days apart from the counts.
 */
#include "presentation/features/clients/client_list/client_list_texts.h"

#include "core/utils/phone_formatter.h"
#include "data/labels/client_labels.h"
#include "data/models/clients/client.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/contact_import_accounts_client_page.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

const QString kSummarySeparator = u" · "_s;

QString trimmedOrEmpty(const std::optional<QString> &text)
{
    return text ? text->trimmed() : QString();
}

} // namespace

std::optional<TextRun> firstMatch(const QString &text, const QString &search)
{
    // indexOf finds an empty search at position 0, which would count as a match.
    if (search.isEmpty())
        return std::nullopt;
    // Searched in the text itself, letter case aside, so that the positions are the text's own
    // even where a lower-case form would change its length.
    const qsizetype at = text.indexOf(search, 0, Qt::CaseInsensitive);
    if (at < 0)
        return std::nullopt;
    // Position and length are in UTF-16 units: "bo" in "Rob Bond" gives 4 and 2.
    return TextRun { at, search.size() };
}

QString ClientSummaryLines::secondLine() const
{
    if (counts.isEmpty() || days.isEmpty())
        return counts + days;
    return counts + kSummarySeparator + days;
}

ClientSummaryLines clientSummaryLines(
    const AppLocalizations &l10n, const Client &client, const std::optional<QString> &country)
{
    ClientSummaryLines lines;
    QStringList contact;
    for (const QString &part : { trimmedOrEmpty(client.accountName),
             PhoneFormatter::format(client.phone, country), trimmedOrEmpty(client.email) }) {
        // Empty parts are dropped before joining, so no separator stands at an end or doubled.
        if (!part.isEmpty())
            contact.append(part);
    }
    lines.contact = contact.join(kSummarySeparator);
    const qint64 active = client.activeProjectsCount;
    const qint64 total = client.projectsCount;
    QStringList counts;
    if (active > 0)
        counts.append(texts::activeProjectsCount(l10n, int(active)));
    if (active < total)
        counts.append(texts::projectsCountTotal(l10n, int(total)));
    lines.counts = counts.join(kSummarySeparator);
    // A missing value becomes 0, and 0 or less leaves `days` empty. The comparison is strict: 30
    // days are not overdue, 31 are.
    const qint64 days = client.daysSinceLastActivity.value_or(0);
    if (days > 0) {
        lines.days = QString::number(days) + u'd';
        lines.daysOverdue = days > kClientQuietDays;
    }
    return lines;
}

QString prettifiedSource(const QString &source)
{
    QStringList words;
    // Only the first letter changes; the rest of a word keeps its case, so "web_SITE" gives "Web
    // SITE".
    for (const QString &part : source.split(u'_', Qt::SkipEmptyParts))
        words.append(part.left(1).toUpper() + part.mid(1));
    return words.join(u' ');
}

std::optional<QString> dealerChipText(const AppLocalizations &l10n, const Client &client)
{
    if (client.type != ClientType::Dealer)
        return std::nullopt;
    // Only dealers get this far, so the fallback is the label of the dealer client type.
    const QString kind = client.dealerType ? dealerTypeLabel(*client.dealerType, l10n)
                                           : clientTypeLabel(client.type, l10n);
    return u"Dealer · "_s + kind;
}
