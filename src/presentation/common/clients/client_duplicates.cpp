#include "presentation/common/clients/client_duplicates.h"

#include "core/utils/provider_future.h"
#include "presentation/common/clients/client_lists_provider.h"
#include "presentation/common/clients/clients_notifier.h"

#include "state/container.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kNoMatch = 4;
constexpr qsizetype kShortestQuery = 2;
// More names than a company has clients; past it the kept names start again.
constexpr qsizetype kFoldedNamesKept = 50000;

struct Ranked {
    int score;
    QString sortName;
    Client client;
};

} // namespace

QString normalizeClientName(const QString &text)
{
    // Every run of other characters, blanks among them, becomes one blank: no run of blanks
    // is left to fold once the ends are trimmed.
    static const QRegularExpression separators(
        u"[^\\p{L}\\p{N}]+"_s, QRegularExpression::UseUnicodePropertiesOption);
    QString folded = text.toLower();
    folded.replace(separators, u" "_s);
    return folded.trimmed();
}

namespace {

// Folding runs a regular expression over the name; every check of a typed name compares it with
// the same company's names, so each name is folded once and kept.
QString foldedClientName(const QString &name)
{
    thread_local QHash<QString, QString> folded;
    if (const auto found = folded.constFind(name); found != folded.cend())
        return *found;
    if (folded.size() >= kFoldedNamesKept)
        folded.clear();
    return *folded.insert(name, normalizeClientName(name));
}

} // namespace

int clientMatchScore(const QString &candidate, const QString &query)
{
    if (candidate == query)
        return 0;
    if (candidate.startsWith(query))
        return 1;
    if (candidate.contains(query))
        return 2;
    if (query.contains(candidate))
        return 3;
    return kNoMatch;
}

QList<Client> rankDuplicateClients(const QList<Client> &clients, const QString &name)
{
    const QString query = normalizeClientName(name);
    if (query.size() < kShortestQuery)
        return {};
    std::vector<Ranked> ranked;
    for (const Client &client : clients) {
        const QString candidate = foldedClientName(client.name);
        if (candidate.isEmpty())
            continue;
        const int score = clientMatchScore(candidate, query);
        if (score < kNoMatch)
            ranked.push_back({ score, client.name.toLower(), client });
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked &a, const Ranked &b) {
        if (a.score != b.score)
            return a.score < b.score;
        return a.sortName < b.sortName;
    });
    QList<Client> result;
    result.reserve(qsizetype(ranked.size()));
    for (Ranked &entry : ranked)
        result.append(std::move(entry.client));
    return result;
}

QList<Client> exactDuplicateClients(const QList<Client> &candidates, const QString &name)
{
    const QString query = normalizeClientName(name);
    QList<Client> exact;
    for (const Client &client : candidates) {
        if (foldedClientName(client.name) == query)
            exact.append(client);
    }
    return exact;
}

std::optional<QString> duplicateClientSubtitle(const Client &client)
{
    QStringList parts;
    for (const std::optional<QString> &part : { client.email, client.phone, client.city }) {
        if (part && !part->isEmpty())
            parts.append(*part);
    }
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(u" • "_s);
}

QCoro::Task<QList<Client>> findDuplicateClients(state::Scope &scope, QString name)
{
    if (normalizeClientName(name).size() < kShortestQuery)
        co_return QList<Client> {};
    const state::AsyncValue<QList<Client>> held = scope.read(clientsProvider);
    if (held.hasValue())
        co_return rankDuplicateClients(held.value(), name);
    QList<Client> fetched;
    try {
        const ClientsListKey everyActiveClient { .all = true };
        auto fetching = readProviderFuture(scope, clientsListProvider(everyActiveClient));
        fetched = co_await std::move(fetching);
    } catch (...) {
        // A check that cannot read the clients finds nothing; the form saves as it would.
        co_return QList<Client> {};
    }
    co_return rankDuplicateClients(fetched, name);
}
