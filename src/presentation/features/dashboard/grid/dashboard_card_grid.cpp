/*
 * Lays out the dashboard's cards and renews the layout when the preferences, edit mode, summary or
 * user change. Each change runs refresh(), which picks the cards, splits them into rows and calls
 * relayout() only if either result differs from _shown and _rows. Slots are built on demand by
 * slotFor(), kept in _slots and moved between row frames, so a card's widget survives a change of
 * columns. wireMoves() must come after the layout, since it expects a slot for every shown card.
 * Moves by arrow or drop go to the preferences notifier and leave _shown alone.
 */
#include "presentation/features/dashboard/grid/dashboard_card_grid.h"

#include "data/models/identity/permission_dependencies.h"
#include "presentation/common/session/session_user_provider.h"
#include "presentation/common/shell/dashboard_preferences_provider.h"
#include "presentation/features/dashboard/grid/dashboard_card_builders.h"
#include "presentation/features/dashboard/grid/dashboard_card_choice.h"
#include "presentation/features/dashboard/grid/dashboard_card_slot.h"
#include "presentation/features/dashboard/grid/dashboard_masonry.h"
#include "presentation/features/dashboard/providers/dashboard_edit_mode_provider.h"
#include "presentation/features/dashboard/providers/dashboard_summary_provider.h"

#include "state/widgets.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kGridGap = 16;
// A card not yet on screen has no width of its own: its height is read at a column's usual share.
constexpr int kNominalCardWidth = 360;

// The result only feeds the choice of masonry columns; it never sets a card's real height.
int nominalHeight(const QWidget *card)
{
    return card->hasHeightForWidth() ? card->heightForWidth(kNominalCardWidth)
                                     : card->sizeHint().height();
}

// Every card but the pipeline preview keeps a margin from the page's edges.
QWidget *indented(QWidget *content, bool edgeToEdge)
{
    auto *frame = new QWidget;
    auto *layout = new QVBoxLayout(frame);
    const int side = edgeToEdge ? 0 : kGridGap;
    layout->setContentsMargins(side, 0, side, 0);
    // The layout makes the frame the parent of the content, which is why clearRows() takes the
    // slots out before it deletes the frames.
    layout->addWidget(content);
    return frame;
}

} // namespace

DashboardCardGrid::DashboardCardGrid(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _layout(new QVBoxLayout(this))
{
    setObjectName(u"dashboardCardGrid"_s);
    _layout->setContentsMargins({});
    _layout->setSpacing(kGridGap);
    const auto rerender = [this](const auto &) { refresh(); };
    _watched.push_back(state::watch(_scope, dashboardPreferencesProvider, this, rerender));
    _watched.push_back(state::watch(_scope, dashboardEditModeProvider, this, rerender));
    _watched.push_back(state::watch(_scope, dashboardSummaryProvider, this, rerender));
    _watched.push_back(state::watch(_scope, sessionUserProvider, this, rerender));
}

QList<DashboardCardId> DashboardCardGrid::chooseCards() const
{
    static const PermissionDependencies dependencies;
    const std::optional<AuthUser> user = _scope.read(sessionUserProvider);
    const auto summary = _scope.read(dashboardSummaryProvider);
    DashboardCardViewer viewer;
    viewer.seesCards = seesDashboardCards(user);
    // The lambda holds `user` by reference, so the viewer must not outlive this call. Without a
    // user or a company every permission is refused.
    viewer.permits = [&user](const QString &permission) {
        return user && user->company && user->company->hasPermission(permission, dependencies);
    };
    viewer.editMode = _scope.read(dashboardEditModeProvider);
    // A summary without a value counts as not getting started, so the cards are not narrowed down
    // until one is there.
    viewer.gettingStarted = summary.hasValue() && summary.value().isGettingStarted;
    const auto builders = _scope.read(dashboardCardBuildersProvider);
    QList<DashboardCardId> built;
    for (const DashboardCardId card :
        dashboardCardsShown(_scope.read(dashboardPreferencesProvider).cardOrder, viewer)) {
        // Cards without a builder are dropped here, so slotFor() finds a builder for each card
        // that is shown.
        if (builders->contains(card))
            built.append(card);
    }
    return built;
}

int DashboardCardGrid::windowWidth() const
{
    return window() ? window()->width() : width();
}

// The width the page's view leaves the cards, within their indentation: the window's width
// names the columns, but an open sidebar or a long language may leave less than they need.
int DashboardCardGrid::roomForCards() const
{
    // The nearest scroll area above the grid sets the room: a viewport 1000 wide leaves 1000 - 2 *
    // 16 = 968. Outside a scroll area the grid's own width is used.
    for (const QWidget *above = parentWidget(); above; above = above->parentWidget()) {
        if (const auto *area = qobject_cast<const QScrollArea *>(above))
            return area->viewport()->width() - 2 * kGridGap;
    }
    return width() - 2 * kGridGap;
}

// The rows of the window's width, each run of cards with only as many columns as the room
// holds at the cards' least width.
QList<DashboardGridRow> DashboardCardGrid::fittedRows(const QList<DashboardCardId> &shown)
{
    QList<DashboardGridRow> rows = dashboardGridRows(shown, windowWidth());
    const int room = roomForCards();
    for (DashboardGridRow &row : rows) {
        if (row.columns < 2)
            continue;
        // The widest minimum among the run's cards counts for all its columns, as they are equally
        // wide. Asking for it builds slots that do not exist yet.
        int least = 0;
        for (const DashboardCardId card : std::as_const(row.cards))
            least = std::max(least, slotFor(card)->minimumSizeHint().width());
        // With a least width of 400 and room for 900, three columns need 3 * 400 + 2 * 16 = 1232
        // and two need 816, so the row drops from three to two. The last column stays even if it
        // does not fit.
        while (row.columns > 1 && row.columns * least + (row.columns - 1) * kGridGap > room)
            --row.columns;
    }
    return rows;
}

void DashboardCardGrid::refresh()
{
    _editing = _scope.read(dashboardEditModeProvider);
    const QList<DashboardCardId> shown = chooseCards();
    const QList<DashboardGridRow> rows = fittedRows(shown);
    // Most refreshes change neither cards nor rows; skipping the layout then keeps the widgets
    // where they are.
    if (shown != _shown || rows != _rows) {
        _shown = shown;
        _rows = rows;
        relayout();
    }
    // Done even without a new layout, because edit mode can change while cards and rows stay the
    // same.
    wireMoves();
    setVisible(!_shown.isEmpty());
}

void DashboardCardGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Resizing within the same column counts keeps the rows equal, so only a width that changes
    // them costs a refresh.
    if (fittedRows(_shown) != _rows)
        refresh();
}

DashboardCardSlot *DashboardCardGrid::slotFor(DashboardCardId card)
{
    // The guarded pointer turns null if the slot is destroyed elsewhere, and the card is then
    // built again on the next request.
    QPointer<DashboardCardSlot> &slot = _slots[card];
    if (!slot) {
        const auto builders = _scope.read(dashboardCardBuildersProvider);
        slot = new DashboardCardSlot(card, builders->at(card)(_scope, this), this);
        // The slot only knows global points; the captured card tells the grid which one is being
        // carried.
        connect(slot, &DashboardCardSlot::dropped, this,
            [this, card](QPoint global) { dropCard(card, global); });
        connect(slot, &DashboardCardSlot::carried, this,
            [this, card](QPoint global) { markDropTarget(card, global); });
        connect(slot, &DashboardCardSlot::carryEnded, this,
            [this, card] { markDropTarget(card, QPoint(-1, -1)); });
    }
    return slot;
}

// Must run before any row frame is deleted: a slot still inside a frame would be destroyed with
// it. Handing the slots back to the grid keeps them alive for the next layout.
void DashboardCardGrid::clearRows()
{
    // The runSlots outlive the rows that held them: only the frames around them go.
    for (auto &[card, slot] : _slots) {
        if (slot) {
            slot->hide();
            slot->setParent(this);
        }
    }
    for (QWidget *row : std::as_const(_rowWidgets))
        delete row;
    _rowWidgets.clear();
}

void DashboardCardGrid::relayout()
{
    clearRows();
    for (auto it = _slots.begin(); it != _slots.end();) {
        if (!_shown.contains(it->first)) {
            // Cards no longer shown lose their widget here and are built anew if they come back.
            delete it->second.data();
            it = _slots.erase(it);
        } else {
            ++it;
        }
    }
    for (const DashboardGridRow &row : std::as_const(_rows)) {
        QWidget *content = nullptr;
        // A full-row card goes straight into its frame. A lone card in a run of several columns
        // still gets a masonry, so it keeps to one column's width, and so does a run narrowed to
        // one column.
        if (row.cards.size() == 1 && row.columns == 1) {
            content = slotFor(row.cards.first());
        } else {
            auto *run = new DashboardMasonry(row.columns, kGridGap);
            run->setObjectName(u"dashboardCardRun"_s);
            QList<DashboardCardSlot *> runSlots;
            QList<int> heights;
            for (const DashboardCardId card : row.cards) {
                runSlots.append(slotFor(card));
                heights.append(nominalHeight(runSlots.last()));
            }
            // Columns are fixed once from the estimated heights, and runSlots, heights and placed
            // share the same index.
            const QList<int> placed = masonryColumns(heights, row.columns, kGridGap);
            for (int i = 0; i < runSlots.size(); ++i)
                run->addCard(runSlots[i], placed[i]);
            content = run;
        }
        const bool edgeToEdge = row.columns == 1 && row.cards.first() == DashboardCardId::kanban;
        QWidget *frame = indented(content, edgeToEdge);
        content->show();
        _layout->addWidget(frame);
        _rowWidgets.append(frame);
    }
}

void DashboardCardGrid::wireMoves()
{
    const auto notifier = _scope.notifier(dashboardPreferencesProvider);
    const int count = int(_shown.size());
    for (int i = 0; i < count; ++i) {
        // Each callback keeps the order its indices refer to, so position and list agree when the
        // arrow is clicked.
        const QList<DashboardCardId> shown = _shown;
        std::function<void()> up, down;
        if (i > 0)
            up = [notifier, i, shown] { notifier->reorderCards(i, i - 1, shown); };
        // The target counts places before the card leaves its own, so one step down is i + 2: card
        // 1 goes before the card now at 3, just past the one at 2.
        if (i < count - 1)
            down = [notifier, i, shown] { notifier->reorderCards(i, i + 2, shown); };
        _slots.at(_shown[i])->setMoves(_editing, std::move(up), std::move(down));
    }
}

// Returns an index into _shown, or -1 when the point is over no visible slot.
int DashboardCardGrid::shownCardAt(QPoint global) const
{
    for (int at = 0; at < _shown.size(); ++at) {
        const DashboardCardSlot *slot = _slots.at(_shown[at]);
        if (slot->isVisible() && slot->rect().contains(slot->mapFromGlobal(global)))
            return at;
    }
    return -1;
}

void DashboardCardGrid::markDropTarget(DashboardCardId card, QPoint global)
{
    // Over no card the index is -1, which clears every mark. The carried card is never marked
    // itself.
    const int over = shownCardAt(global);
    for (int at = 0; at < _shown.size(); ++at)
        _slots.at(_shown[at])->setDropTarget(at == over && _shown[at] != card);
}

// Dropping card 0 on card 2 asks for place 3, while dropping card 2 on card 0 asks for place 0. A
// drop outside the cards or on the card itself changes nothing.
void DashboardCardGrid::dropCard(DashboardCardId card, QPoint global)
{
    const auto from = int(_shown.indexOf(card));
    const int to = shownCardAt(global);
    if (to < 0 || to == from)
        return;
    // The card takes the place of the one it was let go on; the move counts places in the
    // order before the card leaves its own.
    _scope.notifier(dashboardPreferencesProvider)
        ->reorderCards(from, to > from ? to + 1 : to, _shown);
}
