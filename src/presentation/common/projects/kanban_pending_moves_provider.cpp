/*
 * Holds an optional private copy of the board's columns, which is shown in place of the server's
 * grouping while the user's changes await the backend. A move, reorder or deletion takes the held
 * copy or clones the server's, edits it and publishes it with one more pending key. Afterwards
 * markSynced removes that key, and clearIfIdle drops the copy once none is left, which brings the
 * server's grouping back. A second notifier keeps the moves themselves, by project id.
 */
#include "presentation/common/projects/kanban_pending_moves_provider.h"

#include "core/utils/provider_registry.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kanbanpending {
namespace {

const ProviderRegistration kOptimisticKanbanRegistration(
    u"optimisticKanbanProvider"_s, optimisticKanbanProvider);
const ProviderRegistration kPendingKanbanMovesRegistration(
    u"pendingKanbanMovesProvider"_s, pendingKanbanMovesProvider);

// The pointer leads into `columns` and can dangle once a column is added, so look it up again
// after that.
QList<Project> *columnOf(KanbanColumns &columns, const QString &slug)
{
    for (auto &[key, cards] : columns) {
        if (key == slug)
            return &cards;
    }
    return nullptr;
}

/// The fixed stage named like the slug, if one is.
std::optional<ProjectStage> fixedStageNamed(const QString &slug)
{
    for (const auto &[stage, wire] : kProjectStageNames) {
        if (slug == QLatin1StringView(wire))
            return stage;
    }
    return std::nullopt;
}

Project movedCard(const Project &card, const QString &toSlug, const KanbanStage &toStage)
{
    Project moved = card;
    moved.kanbanStage = toStage;
    moved.kanbanStageId = toStage.id;
    // The fixed stage follows only when the slug names one; for any other slug the card keeps its
    // earlier fixed stage.
    if (const auto fixed = fixedStageNamed(toSlug))
        moved.stage = *fixed;
    return moved;
}

} // namespace
} // namespace kanbanpending

OptimisticKanbanState OptimisticKanbanState::copyWith(
    QSet<QString> keys, std::optional<KanbanColumns> columns) const
{
    // Without new columns the present ones are kept, whereas the keys are replaced, not merged.
    return OptimisticKanbanState { columns ? std::move(*columns) : projectsByStage,
        std::move(keys) };
}

QString kanbanCardKey(const Project &card)
{
    // Project p1 gives "p1" and its phase f2 gives "p1:f2", so phase cards of one project can move
    // and be pending separately.
    return card.activePhase ? card.id + u':' + card.activePhase->id : card.id;
}

KanbanColumns effectiveKanbanProjects(
    const KanbanColumns &server, const std::optional<OptimisticKanbanState> &optimistic)
{
    return optimistic ? optimistic->projectsByStage : server;
}

std::optional<OptimisticKanbanState> OptimisticKanban::ensured(
    const std::optional<KanbanColumns> &server) const
{
    // A held copy wins over `server`, so later changes build on earlier unconfirmed ones. With
    // neither, the callers return without publishing.
    if (state())
        return state();
    if (server)
        return OptimisticKanbanState { *server, {} };
    return std::nullopt;
}

void OptimisticKanban::moveProject(const Project &card, const QString &fromSlug,
    const QString &toSlug, std::optional<int> insertIndex,
    const std::optional<KanbanColumns> &server, const KanbanStage &toStage)
{
    const auto current = ensured(server);
    if (!current)
        return;
    KanbanColumns columns = current->projectsByStage;
    const QString key = kanbanCardKey(card);
    // Found by key, not position, and taken out before the insertion; in the other order, a move
    // within one column would remove the newly placed card too.
    if (QList<Project> *source = kanbanpending::columnOf(columns, fromSlug))
        source->removeIf([&](const Project &p) { return kanbanCardKey(p) == key; });
    QList<Project> *target = kanbanpending::columnOf(columns, toSlug);
    if (!target) {
        columns.emplace_back(toSlug, QList<Project>());
        // Taken after the append, which may relocate the columns.
        target = &columns.back().second;
    }
    const Project moved = kanbanpending::movedCard(card, toSlug, toStage);
    // The index is clamped to the column: with 3 cards, 7 becomes 3 (last) and -2 becomes 0.
    if (!insertIndex)
        target->prepend(moved);
    else
        target->insert(std::clamp<qsizetype>(*insertIndex, 0, target->size()), moved);
    QSet<QString> keys = current->pendingKeys;
    keys.insert(key);
    setState(current->copyWith(std::move(keys), std::move(columns)));
}

void OptimisticKanban::reorderProject(
    const QString &slug, int oldIndex, int newIndex, const std::optional<KanbanColumns> &server)
{
    const auto current = ensured(server);
    if (!current)
        return;
    KanbanColumns columns = current->projectsByStage;
    QList<Project> *column = kanbanpending::columnOf(columns, slug);
    if (!column || oldIndex < 0 || oldIndex >= column->size())
        return;
    const Project card = column->takeAt(oldIndex);
    // Taking the card out shifts later places down by one. In [A, B, C], moving 0 to 2 leaves [B,
    // C] and inserts at 1, giving [B, A, C].
    const int target = newIndex > oldIndex ? newIndex - 1 : newIndex;
    column->insert(std::clamp<qsizetype>(target, 0, column->size()), card);
    QSet<QString> keys = current->pendingKeys;
    keys.insert(kanbanCardKey(card));
    setState(current->copyWith(std::move(keys), std::move(columns)));
}

void OptimisticKanban::removeProject(
    const QString &projectId, const std::optional<KanbanColumns> &server)
{
    const auto current = ensured(server);
    if (!current)
        return;
    KanbanColumns columns = current->projectsByStage;
    for (auto &[slug, cards] : columns)
        cards.removeIf([&](const Project &p) { return p.id == projectId; });
    QSet<QString> keys = current->pendingKeys;
    // The pending key is the bare project id here, so markSynced must be given that id and not a
    // phase card's key.
    keys.insert(projectId);
    setState(current->copyWith(std::move(keys), std::move(columns)));
}

void OptimisticKanban::markSynced(const QString &key)
{
    if (!state())
        return;
    QSet<QString> keys = state()->pendingKeys;
    keys.remove(key);
    // Only the key goes; the copy stays on the board until clearIfIdle or clear drops it.
    setState(state()->copyWith(std::move(keys)));
}

void OptimisticKanban::clearIfIdle()
{
    if (state() && state()->pendingKeys.isEmpty())
        setState(std::nullopt);
}

std::optional<KanbanColumns> OptimisticKanban::snapshotProjectsByStage() const
{
    if (!state())
        return std::nullopt;
    return state()->projectsByStage;
}

void OptimisticKanban::restoreProjectsByStage(const std::optional<KanbanColumns> &columns)
{
    if (!columns) {
        setState(std::nullopt);
        return;
    }
    // The pending set starts empty, so a following clearIfIdle would drop the restored copy.
    setState(OptimisticKanbanState { *columns, {} });
}

void PendingKanbanMoves::addPendingMove(const PendingProjectMove &move)
{
    QHash<QString, PendingProjectMove> moves = state();
    moves.insert(move.projectId, move);
    setState(std::move(moves));
}

void PendingKanbanMoves::removePendingMove(const QString &projectId)
{
    // Returning early avoids publishing an unchanged map.
    if (!state().contains(projectId))
        return;
    QHash<QString, PendingProjectMove> moves = state();
    moves.remove(projectId);
    setState(std::move(moves));
}
