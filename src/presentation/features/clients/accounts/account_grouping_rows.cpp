/*
 * Keeps one proposal together with the user's changes to it and turns the two into the request to
 * send. The constructor fills the editable fields from the proposal, which then stays as it came,
 * so a search still finds the suggested name after a rename. A request comes out only when the row
 * can be sent as it stands.
 */
#include "presentation/features/clients/accounts/account_grouping_rows.h"

#include "data/models/clients/client_requests.h"

// Name and type copy from the member, since the parameter is already moved from; suggestion must
// stay declared before them.
GroupingRow::GroupingRow(AccountGroupingSuggestion proposal)
    : suggestion(std::move(proposal))
    , name(suggestion.suggestedName)
    , type(suggestion.suggestedType)
{
    for (const GroupingClient &client : suggestion.clients)
        selected.insert(client.id);
}

bool GroupingRow::allSelected() const
{
    for (const GroupingClient &client : suggestion.clients) {
        if (!selected.contains(client.id))
            return false;
    }
    return true;
}

bool GroupingRow::matches(const QString &search) const
{
    const QString needle = search.trimmed().toLower();
    if (needle.isEmpty())
        return true;
    QStringList texts { name, suggestion.suggestedName, suggestion.domain };
    if (suggestion.existingAccountName)
        texts.append(*suggestion.existingAccountName);
    for (const GroupingClient &client : suggestion.clients) {
        texts.append(client.name);
        if (client.email)
            texts.append(*client.email);
    }
    for (const QString &text : texts) {
        if (text.toLower().contains(needle))
            return true;
    }
    return false;
}

std::optional<ClientGrouping> GroupingRow::request(bool linkExisting) const
{
    if (busy || selected.isEmpty())
        return std::nullopt;
    // Walking the proposal's clients gives the ids a steady order, which a QSet does not have.
    QStringList ids;
    for (const GroupingClient &client : suggestion.clients) {
        if (selected.contains(client.id))
            ids.append(client.id);
    }
    if (linkExisting) {
        if (!suggestion.existingAccountId)
            return std::nullopt;
        return ClientGrouping { .accountId = suggestion.existingAccountId, .clientIds = ids };
    }
    // A name of spaces alone counts as none.
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return ClientGrouping { .clientIds = ids, .name = trimmed, .type = type };
}

QString GroupingRow::accountName(bool linkExisting) const
{
    if (linkExisting)
        return suggestion.existingAccountName.value_or(suggestion.suggestedName);
    return name.trimmed();
}
