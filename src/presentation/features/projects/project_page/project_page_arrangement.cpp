/*
 * Computes where the project page's cards go, as plain data without touching widgets. The width
 * and rows mode give a column count; then either a saved order, the narrow default or the wide
 * default is filtered by visibility into positions. Only the wide default uses placeholders and
 * the list below the columns.
 */
#include "presentation/features/projects/project_page/project_page_arrangement.h"

#include <algorithm>
#include <cmath>

namespace {

using Card = ProjectDetailCardId;

// One 380-wide column plus the 16 spacing after it.
constexpr int kColumnStride = 396;
constexpr int kPageMargins = 32;

// Narrow order: schedule comes before notes and chat there.
const QList<Card> kNarrowDefault { Card::progressTimeline, Card::schedule, Card::notes, Card::chat,
    Card::phases, Card::billing, Card::contractsSignOffs, Card::aiVisualizer, Card::companyCam,
    Card::checklists, Card::files };

bool shownByChoice(const ProjectPageLayoutInput &input, Card card)
{
    return !input.prefs.isHidden(card) && !input.switchedOff.contains(card);
}

void appendVisible(QList<ProjectPageSlot> &positions, const ProjectPageLayoutInput &input,
    const QList<Card> &cards)
{
    for (Card card : cards) {
        if (projectCardVisible(input, card))
            positions.append(ProjectPageSlot::of(card));
    }
}

// Applies only without a saved order. A phases card that is allowed but has no phases leaves a
// placeholder, so the later cards keep their positions; a hidden one leaves none and they move up.
ProjectPageArrangement wideDefault(const ProjectPageLayoutInput &input, int columns)
{
    ProjectPageArrangement arrangement { .columnCount = columns, .rows = input.rowsLayout };
    QList<ProjectPageSlot> &positions = arrangement.positions;
    positions.append(ProjectPageSlot::header());
    appendVisible(
        positions, input, { Card::progressTimeline, Card::notes, Card::chat, Card::schedule });
    if (shownByChoice(input, Card::phases))
        positions.append(
            input.hasPhases ? ProjectPageSlot::of(Card::phases) : ProjectPageSlot::emptySlot());
    positions.append(ProjectPageSlot::emptySlot());
    appendVisible(positions, input,
        { Card::billing, Card::contractsSignOffs, Card::aiVisualizer, Card::companyCam });
    const bool checklists = projectCardVisible(input, Card::checklists);
    // With one column, checklists stay in the list; with more, they go below it.
    if (columns == 1 && checklists)
        positions.append(ProjectPageSlot::of(Card::checklists));
    if (columns > 1 && checklists)
        arrangement.below.append(Card::checklists);
    if (projectCardVisible(input, Card::files))
        arrangement.below.append(Card::files);
    return arrangement;
}

} // namespace

int projectPageColumnCount(double width, bool rowsLayout)
{
    if (width < kProjectPageWideFrom)
        return 0;
    if (rowsLayout)
        return 1;
    // The last column needs no spacing after it, so one is added before dividing: 1200 gives 1184
    // / 396, so 2 columns, and 1204 gives exactly 3.
    const int fitting
        = int(std::floor((width - kPageMargins + kProjectPageSpacing) / kColumnStride));
    return std::clamp(fitting, 1, 4);
}

bool projectCardVisible(const ProjectPageLayoutInput &input, Card card)
{
    return shownByChoice(input, card) && (card != Card::phases || input.hasPhases);
}

ProjectPageArrangement arrangeProjectPage(const ProjectPageLayoutInput &input)
{
    const int columns = projectPageColumnCount(input.width, input.rowsLayout);
    if (!input.prefs.order && columns > 0)
        return wideDefault(input, columns);
    ProjectPageArrangement arrangement { .columnCount = columns,
        .rows = columns > 0 && input.rowsLayout };
    arrangement.positions.append(ProjectPageSlot::header());
    // A saved order is used at any width and is complete: cards missing from it are not added, and
    // `below` stays empty.
    appendVisible(arrangement.positions, input, input.prefs.order.value_or(kNarrowDefault));
    return arrangement;
}

// Deals by index modulo the column count: 5 children in 2 columns give {0, 2, 4} and {1, 3}.
QList<QList<int>> fixedColumnSlots(int count, int columns)
{
    QList<QList<int>> dealt(std::max(columns, 1));
    for (int index = 0; index < count; ++index)
        dealt[index % dealt.size()].append(index);
    return dealt;
}
