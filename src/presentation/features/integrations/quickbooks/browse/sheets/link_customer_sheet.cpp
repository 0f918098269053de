/*
 * Shows the given clients in the shared pick sheet and hands back a copy of the one chosen. Each
 * client's search texts are prepared before the sheet opens; two callbacks then give the sheet a
 * row to draw and the answer to a query. Both name a client by its index in `clients`, as does the
 * choice that comes back, so the list and the prepared texts must stay in step. The callbacks
 * refer to locals and arguments, which works because the sheet is deleted before pickInLinkSheet
 * returns.
 */
#include "presentation/features/integrations/quickbooks/browse/sheets/link_customer_sheet.h"

#include "l10n/page_texts.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/clients/client_picker_rows.h"
#include "presentation/features/integrations/quickbooks/browse/sheets/link_sheet_frame.h"

#include <QWidget>

#include <array>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A client's texts a query is looked for in, lower-cased once when the sheet opens.
struct ClientSearchTexts {
    std::array<QString, 4> fields; // name, e-mail, phone, city; empty when absent
};

ClientSearchTexts clientSearchTexts(const Client &client)
{
    // An absent text becomes an empty one, so the search needs no further null checks.
    return { { client.name.toLower(), client.email.value_or(QString()).toLower(),
        client.phone.value_or(QString()).toLower(), client.city.value_or(QString()).toLower() } };
}

bool isLinkedClient(const Client &client)
{
    // An id that is present but empty counts as no link, so such a client can still be picked.
    return client.quickbooksCustomerId && !client.quickbooksCustomerId->isEmpty();
}

} // namespace

std::optional<Client> pickClientToLink(
    QWidget *context, const QString &customerName, const QList<Client> &clients)
{
    if (!context)
        return std::nullopt;
    const AppLocalizations &l10n = pageTexts(context);
    std::vector<ClientSearchTexts> searched;
    searched.reserve(clients.size());
    for (const Client &client : clients)
        searched.push_back(clientSearchTexts(client));
    LinkSheetContent content { .name = u"linkClient"_s,
        .title = texts::quickbooksLinkToClient(l10n),
        .subtitle = texts::quickbooksLinkCustomerSubtitle(l10n, customerName),
        .searchHint = texts::searchClients(l10n),
        .count = int(clients.size()),
        .rowOf =
            [&clients](int index) {
                const Client &client = clients.at(index);
                const bool linked = isLinkedClient(client);
                return LinkRow { .title = client.name,
                    .subtitle = clientContactLine(client),
                    .chip = linked ? u"QB #"_s + *client.quickbooksCustomerId : QString(),
                    .enabled = !linked };
            },
        .matches =
            [&searched](int index, const QString &query) {
                // The query must lie within one field: "ann oslo" does not find a client named Ann
                // in the city Oslo.
                for (const QString &field : searched[index].fields) {
                    if (!field.isEmpty() && field.contains(query))
                        return true;
                }
                return false;
            },
        .empty = { .icon = u"search_off"_s, .title = texts::noResultsFound(l10n) } };
    const LinkChoice choice = pickInLinkSheet(context, std::move(content));
    if (!choice.row)
        return std::nullopt;
    return clients.at(*choice.row);
}
