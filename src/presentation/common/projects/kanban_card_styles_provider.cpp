/*
 * Loads the current company's card field styles and stores edits to them. Each edit builds a
 * complete new map from the held one and hands both to persist, which shows the new map, sends it
 * whole and then replaces it with the backend's answer, or with the old map on failure.
 */
#include "presentation/common/projects/kanban_card_styles_provider.h"

#include "data/models/text_key_map.h"
#include "data/repositories/company/settings_repository.h"
#include "data/repositories/company/settings_repository_provider.h"
#include "presentation/common/company/current_company_id_provider.h"

namespace {

KanbanCardStyles::Styles stylesByKey(const TextKeyMap<KanbanFieldStyle> &styles)
{
    KanbanCardStyles::Styles byKey;
    for (const auto &[key, style] : styles.entries())
        byKey.insert(key, style);
    return byKey;
}

// In key order, so that what is sent does not depend on the hash's order.
TextKeyMap<KanbanFieldStyle> stylesToSend(const KanbanCardStyles::Styles &styles)
{
    QStringList keys = styles.keys();
    keys.sort();
    QList<std::pair<QString, KanbanFieldStyle>> entries;
    for (const QString &key : keys)
        entries.append({ key, styles.value(key) });
    return TextKeyMap<KanbanFieldStyle>(std::move(entries));
}

} // namespace

QCoro::Task<KanbanCardStyles::Styles> KanbanCardStyles::build()
{
    // Kept: no reads(...). The card styles change only through persist() below, which publishes
    // the backend's answer; the company notice of that write would read them a second time.
    const QString companyId = watch(currentCompanyIdProvider).value_or(QString());
    if (companyId.isEmpty())
        co_return Styles();
    const auto repository = read(settingsRepositoryProvider);
    auto fetching = repository->getKanbanCardStyles(companyId);
    const TextKeyMap<KanbanFieldStyle> styles = co_await std::move(fetching);
    co_return stylesByKey(styles);
}

QCoro::Task<void> KanbanCardStyles::saveField(QString key, KanbanFieldStyle style)
{
    // The complete map is sent, not one entry, so the edit starts from a copy of the held styles.
    const Styles current = valueOr({});
    Styles next = current;
    // A default style is represented by having no entry, so saving one erases the key.
    if (style.isDefault())
        next.remove(key);
    else
        next.insert(key, style);
    co_await persist(std::move(next), current);
}

QCoro::Task<void> KanbanCardStyles::clearField(QString key)
{
    const Styles current = valueOr({});
    if (!current.contains(key))
        co_return;
    Styles next = current;
    next.remove(key);
    co_await persist(std::move(next), current);
}

QCoro::Task<void> KanbanCardStyles::resetAll()
{
    const Styles current = valueOr({});
    if (current.isEmpty())
        co_return;
    co_await persist(Styles(), current);
}

QCoro::Task<void> KanbanCardStyles::persist(Styles next, Styles previous)
{
    const QString companyId = read(currentCompanyIdProvider).value_or(QString());
    // Without a company the call ends normally, with nothing shown or sent.
    if (companyId.isEmpty())
        co_return;
    // Published before the first co_await, so the change is visible while the request is still
    // running.
    setData(next);
    try {
        const auto repository = read(settingsRepositoryProvider);
        auto storing = repository->updateKanbanCardStyles(companyId, stylesToSend(next));
        const TextKeyMap<KanbanFieldStyle> stored = co_await std::move(storing);
        // The backend's answer has the last word, even where it differs from what was sent.
        setData(stylesByKey(stored));
    } catch (...) {
        // Covers any exception after the early publish; the rethrow lets the caller's co_await
        // fail too.
        setData(std::move(previous));
        throw;
    }
}
