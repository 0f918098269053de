/*
 * Turns a flat list of projects into board columns, either by kanban stage or by fixed stage. Both
 * groupings drop projects that fail passesKanbanFilters, collect pointers to the remaining cards
 * and let sortedCopies order and copy them. The kanban grouping also splits projects into phase
 * cards and puts the manual card order before the chosen sort. The caller passes in the current
 * time, so one call compares all cards against the same instant.
 */
#include "presentation/common/projects/kanban_grouping.h"

#include "core/utils/json/json_io.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <deque>
#include <iterator>
#include <vector>

namespace {

// A lower rank goes nearer the top while sortAscending is false.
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
    // Reached only by a value outside the four named ones, which then ranks like Low.
    return 3;
}

template <typename T> int threeWay(const T &a, const T &b)
{
    if (a < b)
        return -1;
    return b < a ? 1 : 0;
}

// A project without a creation time counts as created at `now`. Since `now` stays fixed during a
// sort, two such projects compare equal, which keeps the ordering consistent.
qint64 createdMicros(const Project &project, const DateTime &now)
{
    return project.createdAt.value_or(now).microsecondsSinceEpoch();
}

// A card without a deadline goes after one that has it, and two without are equal.
// compareKanbanCards negates this for an ascending sort, which brings the cards without a deadline
// to the front.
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
    // A project without a client gets an empty name, which compares less than any non-empty one.
    return project.client ? project.client->name : QString();
}

int compareBySortKey(const Project &a, const Project &b, KanbanSortBy sortBy, const DateTime &now)
{
    switch (sortBy) {
    case KanbanSortBy::createdAt:
        // The arguments are swapped so that the newer project goes first.
        return threeWay(createdMicros(b, now), createdMicros(a, now));
    case KanbanSortBy::deadline:
        return compareDeadlines(a, b);
    case KanbanSortBy::priority: {
        // Equal ranks fall back to newest first: High from Monday and High from Tuesday compare as
        // 0 by rank, then Tuesday's goes first.
        const int byRank = threeWay(kanbanPriorityRank(a.priority), kanbanPriorityRank(b.priority));
        return byRank != 0 ? byRank : threeWay(createdMicros(b, now), createdMicros(a, now));
    }
    case KanbanSortBy::clientName:
        return threeWay(clientNameOf(a), clientNameOf(b));
    case KanbanSortBy::daysInStage:
        // Swapped as well: 9 days in the stage goes before 2.
        return threeWay(b.daysInStage, a.daysInStage);
    }
    return 0;
}

bool isCancelledCard(const Project &card)
{
    // A kanban stage decides alone when there is one; the fixed stage counts only without it.
    // columnKeyOf follows the same preference, so both judge a card by the same stage.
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
    // One shared type is enough. A project without types does not match, so an active type filter
    // hides it.
    return std::any_of(project.projectTypes.cbegin(), project.projectTypes.cend(),
        [&selected](const ProjectType &type) { return selected.contains(type.id); });
}

// The cards in a stable order by `before`, copied once each.
template <typename Before>
QList<Project> sortedCopies(std::vector<const Project *> &cards, const Before &before)
{
    // Cards that compare equal keep their incoming order. Only pointers move here, so the cards
    // they point to must stay in place until the copies below are made.
    std::stable_sort(cards.begin(), cards.end(),
        [&before](const Project *a, const Project *b) { return before(*a, *b); });
    QList<Project> sorted;
    sorted.reserve(qsizetype(cards.size()));
    for (const Project *card : cards)
        sorted.append(*card);
    return sorted;
}

} // namespace

bool passesKanbanFilters(const Project &project, const KanbanFilters &filters)
{
    // An empty set means no restriction; the criteria combine, so a project must meet each active
    // one.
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
        // Starts from the whole project, so a phase overrides only what it has: one with a
        // deadline but no stage gets its own deadline and stays in the project's stage.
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
    // The whole result is negated, tie-breaks included; 0 stays 0, so equal cards remain equal.
    return filters.sortAscending ? -result : result;
}

KanbanColumns groupByKanbanStage(
    const QList<Project> &projects, const KanbanFilters &filters, const DateTime &now)
{
    // The cards are placed and sorted by address; each is copied once, into its column's
    // place, for a board of thousands of cards costs its copies, not moves at every step of the
    // sort.
    std::deque<Project> phaseCards;
    // Holds the columns in order of first appearance, while indexOfKey finds a column's position.
    // Cards keyed a, b, a give a at 0 with two cards and b at 1 with one. Positions are stored
    // because they stay valid when the vector grows.
    std::vector<std::pair<QString, std::vector<const Project *>>> placed;
    QHash<QString, std::size_t> indexOfKey;
    const auto place = [&](const Project &card) {
        // Tested for each card rather than each project, so a cancelled phase can be hidden while
        // its sibling phases stay.
        if (isCancelledCard(card) && !filters.showCancelled)
            return;
        const QString key = columnKeyOf(card);
        auto found = indexOfKey.constFind(key);
        if (found == indexOfKey.cend()) {
            // The size is read before the column is appended, so it equals the new column's
            // position.
            found = indexOfKey.insert(key, placed.size());
            placed.emplace_back(key, std::vector<const Project *> {});
        }
        placed[*found].second.push_back(&card);
    };
    for (const Project &project : projects) {
        if (!passesKanbanFilters(project, filters))
            continue;
        if (project.phases.isEmpty()) {
            place(project);
            continue;
        }
        // The expanded list dies with the loop, so its cards move into phaseCards. Appending to a
        // deque leaves the addresses of its elements valid, which the pointers in `placed` rely
        // on; a growing vector would break them.
        for (Project &card : expandPhases(project))
            place(phaseCards.emplace_back(std::move(card)));
    }
    KanbanColumns columns;
    columns.reserve(placed.size());
    for (auto &[key, cards] : placed) {
        columns.emplace_back(
            key, sortedCopies(cards, [&filters, &now](const Project &a, const Project &b) {
                // The manual order comes first and is not reversed by sortAscending; the chosen
                // sort only settles equal positions.
                if (a.kanbanOrder != b.kanbanOrder)
                    return a.kanbanOrder < b.kanbanOrder;
                return compareKanbanCards(a, b, filters, now) < 0;
            }));
    }
    return columns;
}

FixedStageColumns groupByFixedStage(
    const QList<Project> &projects, const KanbanFilters &filters, const DateTime &now)
{
    std::vector<const Project *> passing;
    for (const Project &project : projects) {
        if (passesKanbanFilters(project, filters))
            passing.push_back(&project);
    }
    FixedStageColumns columns;
    // Each stage gets a column even when no project is in it, except Cancelled while it is hidden.
    // Phases are not expanded here, so a project appears once, by its own stage.
    for (const auto &[stage, name] : kProjectStageNames) {
        if (stage == ProjectStage::Cancelled && !filters.showCancelled)
            continue;
        std::vector<const Project *> cards;
        std::copy_if(passing.cbegin(), passing.cend(), std::back_inserter(cards),
            [shown = stage](const Project *project) { return project->stage == shown; });
        columns.emplace_back(
            stage, sortedCopies(cards, [&filters, &now](const Project &a, const Project &b) {
                // Unlike in the kanban grouping, kanbanOrder plays no part.
                return compareKanbanCards(a, b, filters, now) < 0;
            }));
    }
    return columns;
}
