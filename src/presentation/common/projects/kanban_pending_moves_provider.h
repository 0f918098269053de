#pragma once

#include "data/models/projects/project.h"
#include "presentation/common/projects/kanban_grouping.h"

#include "state/state.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <optional>

/// The board's grouping with the user's own unconfirmed changes applied, and the keys of the
/// cards (or, for a deletion, the project ids) the backend has not confirmed yet.
struct OptimisticKanbanState {
    KanbanColumns projectsByStage;
    QSet<QString> pendingKeys;

    [[nodiscard]] OptimisticKanbanState copyWith(
        QSet<QString> keys, std::optional<KanbanColumns> columns = std::nullopt) const;
};

/// A stage move waiting for the move dialog's confirmation or for the backend.
struct PendingProjectMove {
    QString projectId;
    Project project; // the card as it was when the move began
    KanbanStage fromStage;
    KanbanStage toStage;
};

/// A card's identity on the board: the project's id, and its phase's after a colon for a phase
/// card.
QString kanbanCardKey(const Project &card);

/// What the board shows: the optimistic grouping while one is held, else the server's.
KanbanColumns effectiveKanbanProjects(
    const KanbanColumns &server, const std::optional<OptimisticKanbanState> &optimistic);

/// The board's private copy of the grouping, changed at once by moves, reorders and deletions.
/// Each operation publishes a new value; the first one clones the server's grouping it is given.
class OptimisticKanban final : public state::Notifier<std::optional<OptimisticKanbanState>> {
public:
    std::optional<OptimisticKanbanState> build() override { return std::nullopt; }

    /// Moves the card into `toSlug`'s column at `insertIndex`; without an index, at the top;
    /// an index at or beyond the column's end puts it last, where it was dropped.
    void moveProject(const Project &card, const QString &fromSlug, const QString &toSlug,
        std::optional<int> insertIndex, const std::optional<KanbanColumns> &server,
        const KanbanStage &toStage);
    /// Moves a card within a column; `newIndex` counts places before the card was taken out.
    void reorderProject(const QString &slug, int oldIndex, int newIndex,
        const std::optional<KanbanColumns> &server);
    /// Takes every card of the project, phase cards included, off the board.
    void removeProject(const QString &projectId, const std::optional<KanbanColumns> &server);
    void markSynced(const QString &key);
    /// Drops the copy once no change is waiting for the backend.
    void clearIfIdle();
    [[nodiscard]] std::optional<KanbanColumns> snapshotProjectsByStage() const;
    /// Puts a snapshot back, with nothing pending; no snapshot drops the copy.
    void restoreProjectsByStage(const std::optional<KanbanColumns> &columns);
    void clear() { setState(std::nullopt); }

private:
    /// The current copy, or a clone of `server` when none is held yet.
    [[nodiscard]] std::optional<OptimisticKanbanState> ensured(
        const std::optional<KanbanColumns> &server) const;
};

/// The stage moves waiting for confirmation, one per project.
class PendingKanbanMoves final : public state::Notifier<QHash<QString, PendingProjectMove>> {
public:
    QHash<QString, PendingProjectMove> build() override { return {}; }

    /// Replaces an earlier pending move of the same project.
    void addPendingMove(const PendingProjectMove &move);
    void removePendingMove(const QString &projectId);
    void clear() { setState({}); }
};

inline const auto optimisticKanbanProvider
    = state::notifierProvider<OptimisticKanban>(state::Lifetime::KeepAlive);
inline const auto pendingKanbanMovesProvider
    = state::notifierProvider<PendingKanbanMoves>(state::Lifetime::KeepAlive);
