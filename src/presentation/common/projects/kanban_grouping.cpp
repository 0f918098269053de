#include "presentation/common/projects/kanban_grouping.h"

#include "core/utils/json/json_io.h"

#include <QHash>

#include <algorithm>
#include <array>

namespace {

int kanbanPriorityRank(ProjectPriority priority)
{
    switch (priority) {
    case ProjectPriority::Urgent:
        return 0;
    case ProjectPriority::High:
        return 1;
    case ProjectPriority::Medium:
        return 2;
    case ProjectPriority::Low:
        return 3;
    }
    return 3;
}

template <typename T> int threeWay(const T &a, const T &b)
{
    if (a < b)
        return -1;
    return b < a ? 1 : 0;
}

qint64 createdMicros(const Project &project, const DateTime &now)
{
    return project.createdAt.value_or(now).microsecondsSinceEpoch();
}

int compareDeadlines(const Project &a, const Project &b)
{
    if (!a.deadline && !b.deadline)
        return 0;
    if (!a.deadline)
        return 1;
    if (!b.deadline)
        return -1;
    return threeWay(a.deadline->microsecondsSinceEpoch(), b.deadline->microsecondsSinceEpoch());
}

QString clientNameOf(const Project &project)
{
    return project.client ? project.client->name : QString();
}

int compareBySortKey(const Project &a, const Project &b, KanbanSortBy sortBy, const DateTime &now)
{
    switch (sortBy) {
    case KanbanSortBy::createdAt:
        return threeWay(createdMicros(b, now), createdMicros(a, now));
    case KanbanSortBy::deadline:
        return compareDeadlines(a, b);
    case KanbanSortBy::priority: {
        const int byRank = threeWay(kanbanPriorityRank(a.priority), kanbanPriorityRank(b.priority));
        return byRank != 0 ? byRank : threeWay(createdMicros(b, now), createdMicros(a, now));
    }
    case KanbanSortBy::clientName:
        return threeWay(clientNameOf(a), clientNameOf(b));
    case KanbanSortBy::daysInStage:
        return threeWay(b.daysInStage, a.daysInStage);
    }
    return 0;
}

bool isCancelledCard(const Project &card)
{
    if (card.kanbanStage)
        return card.kanbanStage->isCancelled;
    return card.stage == ProjectStage::Cancelled;
}

QString columnKeyOf(const Project &card)
{
    if (card.kanbanStage)
        return card.kanbanStage->slug;
    return QString::fromLatin1(jsonio::wireName(kProjectStageNames, card.stage));
}

bool sharesProjectType(const Project &project, const QSet<QString> &selected)
{
    return std::any_of(project.projectTypes.cbegin(), project.projectTypes.cend(),
        [&selected](const ProjectType &type) { return selected.contains(type.id); });
}

} // namespace

bool passesKanbanFilters(const Project &project, const KanbanFilters &filters)
{
    if (!filters.priorities.isEmpty() && !filters.priorities.contains(project.priority))
        return false;
    if (!filters.selectedProjectTypeIds.isEmpty()
        && !sharesProjectType(project, filters.selectedProjectTypeIds))
        return false;
    if (filters.showOverdueOnly && !project.isOverdue)
        return false;
    return !filters.assignedUserId || project.assignedTo == filters.assignedUserId;
}

QList<Project> expandPhases(const Project &project)
{
    if (project.phases.isEmpty())
        return { project };
    QList<Project> cards;
    cards.reserve(project.phases.size());
    for (const ProjectPhase &phase : project.phases) {
        Project card = project;
        card.activePhase = phase;
        if (phase.kanbanStage)
            card.kanbanStage = phase.kanbanStage;
        if (phase.kanbanStageId)
            card.kanbanStageId = phase.kanbanStageId;
        if (phase.deadlineAt)
            card.deadline = phase.deadlineAt;
        cards.append(std::move(card));
    }
    return cards;
}

int compareKanbanCards(
    const Project &a, const Project &b, const KanbanFilters &filters, const DateTime &now)
{
    const int result = compareBySortKey(a, b, filters.sortBy, now);
    return filters.sortAscending ? -result : result;
}

KanbanColumns groupByKanbanStage(
    const QList<Project> &projects, const KanbanFilters &filters, const DateTime &now)
{
    KanbanColumns columns;
    QHash<QString, std::size_t> indexOfKey;
    for (const Project &project : projects) {
        if (!passesKanbanFilters(project, filters))
            continue;
        for (Project &card : expandPhases(project)) {
            if (isCancelledCard(card) && !filters.showCancelled)
                continue;
            const QString key = columnKeyOf(card);
            auto found = indexOfKey.constFind(key);
            if (found == indexOfKey.cend()) {
                found = indexOfKey.insert(key, columns.size());
                columns.emplace_back(key, QList<Project> {});
            }
            columns[*found].second.append(std::move(card));
        }
    }
    for (auto &column : columns) {
        // The lists grew a card at a time: what they hold is kept, not the room they grew into.
        column.second.squeeze();
        std::stable_sort(column.second.begin(), column.second.end(),
            [&filters, &now](const Project &a, const Project &b) {
                if (a.kanbanOrder != b.kanbanOrder)
                    return a.kanbanOrder < b.kanbanOrder;
                return compareKanbanCards(a, b, filters, now) < 0;
            });
    }
    return columns;
}

FixedStageColumns groupByFixedStage(
    const QList<Project> &projects, const KanbanFilters &filters, const DateTime &now)
{
    QList<Project> passing;
    for (const Project &project : projects) {
        if (passesKanbanFilters(project, filters))
            passing.append(project);
    }
    FixedStageColumns columns;
    for (const auto &[stage, name] : kProjectStageNames) {
        if (stage == ProjectStage::Cancelled && !filters.showCancelled)
            continue;
        QList<Project> cards;
        for (const Project &project : passing) {
            if (project.stage == stage)
                cards.append(project);
        }
        std::stable_sort(
            cards.begin(), cards.end(), [&filters, &now](const Project &a, const Project &b) {
                return compareKanbanCards(a, b, filters, now) < 0;
            });
        columns.emplace_back(stage, std::move(cards));
    }
    return columns;
}
