/*
 * Turns a client into a list of labelled facts and shows them as rows of a grid in a titled card.
 * clientInfoFacts() decides which facts appear and in what order, using the text helpers above it;
 * the widget makes one row for each fact. The texts are made once, in the constructor, so a
 * changed client needs a new card.
 */
#include "presentation/features/clients/client_page/client_additional_info_card.h"

#include "data/labels/client_labels.h"
#include "data/models/clients/client.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/contact_import_accounts_client_page.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "presentation/common/clients/client_source.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/rows/info_row.h"
#include "presentation/common/widgets/rows/info_rows_grid.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Converts to local time before taking the date, since a moment late in the UTC day can already
// fall on the next day locally.
QString shortDateOf(const AppLocalizations &l10n, const DateTime &time)
{
    return l10n.formatShortDate(time.toLocal().toQDateTime().date());
}

} // namespace

QString clientKindText(const AppLocalizations &l10n, const Client &client)
{
    const QString kind = clientTypeLabel(client.type, l10n);
    // The dealer type is added only for a dealer, so a value left on a client of another type is
    // not shown.
    if (client.type == ClientType::Dealer && client.dealerType)
        return kind + u" · "_s + dealerTypeLabel(*client.dealerType, l10n);
    return kind;
}

QString clientSourceText(const AppLocalizations &l10n, const QString &source)
{
    // A source that is not among the known ones is shown as it was stored.
    const std::optional<ClientSource> known = clientSourceFromApi(source);
    return known ? clientSourceLabel(l10n, *known) : source;
}

QString clientLastActivityText(
    const AppLocalizations &l10n, qint64 days, const std::optional<DateTime> &at)
{
    // `days` chooses the wording and `at` gives only the clock: 0 days at 9:05 local time reads as
    // today at "09:05". Without a time, or from two days on, the number of days is written out, so
    // 3 starts the text with "3 ".
    if (at && days <= 1) {
        const QTime time = at->toLocal().toQDateTime().time();
        const QString clock = QString::number(time.hour()).rightJustified(2, u'0') + u':'
            + QString::number(time.minute()).rightJustified(2, u'0');
        return days == 0 ? texts::todayAtTime(l10n, clock) : texts::yesterdayAtTime(l10n, clock);
    }
    return QString::number(days) + u' ' + texts::daysAgo(l10n);
}

QList<ClientInfoFact> clientInfoFacts(const AppLocalizations &l10n, const Client &client)
{
    // The type is present for every client, so the list is never empty; the facts after it need
    // their field to be set.
    QList<ClientInfoFact> facts { { texts::clientType(l10n), clientKindText(l10n, client) } };
    if (client.source)
        facts.append({ texts::clientSource(l10n), clientSourceText(l10n, *client.source) });
    if (client.salesperson)
        facts.append({ texts::salesperson(l10n), *client.salesperson });
    if (client.createdAt)
        facts.append({ texts::createdAt(l10n), shortDateOf(l10n, *client.createdAt) });
    if (client.updatedAt)
        facts.append({ texts::updatedAt(l10n), shortDateOf(l10n, *client.updatedAt) });
    if (client.daysSinceLastActivity)
        facts.append({ texts::lastActivity(l10n),
            clientLastActivityText(l10n, *client.daysSinceLastActivity, client.lastActivityAt) });
    return facts;
}

ClientAdditionalInfoCard::ClientAdditionalInfoCard(const Client &client, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"clientAdditionalInfoCard"_s);
    const AppLocalizations l10n = pageTexts(parent);
    QList<QWidget *> rows;
    for (const ClientInfoFact &fact : clientInfoFacts(l10n, client)) {
        auto *row = new InfoRow({ .label = fact.label, .value = fact.value });
        row->setObjectName(u"clientInfoFact"_s);
        rows.append(row);
    }
    // Kept as a member because columns() asks the grid for its current column count.
    _rows = new InfoRowsGrid(rows);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(new SectionCard({ .child = _rows, .title = texts::additionalInfo(l10n) }));
}

int ClientAdditionalInfoCard::columns() const
{
    return _rows->columns();
}
