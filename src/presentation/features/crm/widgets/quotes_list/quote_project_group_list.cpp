/*
 * Lists project groups in a scroll area but builds views only for those near the visible part.
 * layOutGroups() first gives each group a place and a measured height, which fixes the length of
 * the content without any view; buildNearView() then creates and deletes views as the scroll
 * position moves. It depends on those places, so a resize lays out before it builds. Views appear
 * in no fixed order, so placeInTabOrder() fits each new one in by its position in the list.
 */
#include "presentation/features/crm/widgets/quotes_list/quote_project_group_list.h"

#include "presentation/features/crm/widgets/quotes_list/quote_project_group_view.h"

#include <QApplication>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

constexpr int kGroupSideMargin = 16;
constexpr int kListTopMargin = 8;
constexpr int kListBottomMargin = 80;

// The widgets inside `root` that the Tab key reaches, in their order.
QList<QWidget *> tabStopsWithin(QWidget *root)
{
    // Relies on the widgets of `root` standing together in the focus chain, as they do when just
    // built: the walk ends at the first one outside `root`.
    QList<QWidget *> stops;
    for (QWidget *each = root->nextInFocusChain(); root->isAncestorOf(each);
         each = each->nextInFocusChain()) {
        if (each->focusPolicy() & Qt::TabFocus)
            stops.append(each);
    }
    return stops;
}

// The nearest widget before `widget` in the focus chain that takes focus: the tab order can
// only be set after such a widget.
QWidget *focusableBefore(QWidget *widget)
{
    // The chain is a ring, so coming back to `widget` means that no other widget takes focus.
    for (QWidget *each = widget->previousInFocusChain(); each != widget;
         each = each->previousInFocusChain()) {
        if (each->focusPolicy() != Qt::NoFocus)
            return each;
    }
    return nullptr;
}

} // namespace

QuoteProjectGroupList::QuoteProjectGroupList(const AppLocalizations &l10n,
    const QList<Quote> &quotes, const QHash<QString, QString> &groupStatus,
    const QuoteListFormats &formats, QWidget *parent)
    : QScrollArea(parent)
    , _quotes(quotes)
    , _l10n(l10n)
    , _formats(formats)
    , _heights(l10n, formats)
{
    setObjectName(u"quotesCards"_s);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The content's size comes from layOutGroups(), not from the viewport.
    setWidgetResizable(false);
    for (QuoteProjectGroup &group : groupQuotesByProject(_quotes)) {
        const std::optional<QString> status = groupStatus.contains(group.projectId)
            ? std::optional(groupStatus.value(group.projectId))
            : std::nullopt;
        // Has to come before the push_back, which moves the group away.
        QList<const Quote *> visible = visibleGroupQuotes(group, status);
        _groups.push_back({ std::move(group), status, std::move(visible), 0, 0, {} });
    }
    _content = new QWidget;
    _content->setObjectName(u"quotesCardsContent"_s);
    setWidget(_content);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
        &QuoteProjectGroupList::buildNearView);
}

void QuoteProjectGroupList::resizeEvent(QResizeEvent *event)
{
    // The base handler sets the scroll bars by the content's size, so the content is measured
    // before it runs and the views are built after it.
    layOutGroups();
    QScrollArea::resizeEvent(event);
    buildNearView();
}

int QuoteProjectGroupList::groupWidth() const
{
    // A viewport 400 wide leaves 368; one under 32 leaves 0, not a negative width.
    return std::max(0, viewport()->width() - 2 * kGroupSideMargin);
}

// Heights change with the width only, through the number of cards a row.
void QuoteProjectGroupList::layOutGroups()
{
    const int width = viewport()->width();
    if (width == _laidOutWidth)
        return;
    _laidOutWidth = width;
    const int inner = groupWidth();
    int top = kListTopMargin;
    for (PlacedGroup &placed : _groups) {
        const int columns = quoteCardColumns(inner, int(placed.visible.size()));
        placed.top = top;
        // A view is later forced to this height, so the measurement has to match what the view
        // needs.
        placed.height = _heights.height(placed.group, placed.visible, columns, *_content);
        if (placed.view)
            placed.view->setGeometry(kGroupSideMargin, placed.top, inner, placed.height);
        top += placed.height;
    }
    _content->resize(width, top + kListBottomMargin);
}

// Builds the groups in the view at once and, of those a quarter of a view around it, the nearest
// one; the others follow one at a time while the application is idle, so no frame builds more
// than it shows. Removes the groups more than a view away, except the one holding the focus.
void QuoteProjectGroupList::buildNearView()
{
    // Negative until the first layout; before that the groups have no places to choose by.
    if (_laidOutWidth < 0)
        return;
    const int shown = std::max(1, viewport()->height());
    const int from = verticalScrollBar()->value();
    const QWidget *focused = QApplication::focusWidget();
    std::optional<std::size_t> nearest;
    int nearestGap = 0;
    bool more = false;
    for (std::size_t index = 0; index < _groups.size(); ++index) {
        PlacedGroup &placed = _groups[index];
        const int bottom = placed.top + placed.height;
        // With 800 shown from 1000, the view spans 1000 to 1800, `near` 800 to 2000 and `kept` 200
        // to 2600. Between the last two a view is neither built nor removed, so scrolling back and
        // forth a little does not rebuild it each time.
        const bool inView = bottom > from && placed.top < from + shown;
        const bool near = bottom > from - shown / 4 && placed.top < from + shown + shown / 4;
        const bool kept = bottom > from - shown && placed.top < from + 2 * shown;
        if (inView && !placed.view) {
            buildGroup(index);
        } else if (near && !placed.view) {
            // The distance to the nearer edge: in the same view a group starting at 1900 and one
            // ending at 900 are both 100 away.
            const int gap = std::max(placed.top - (from + shown), from - bottom);
            // Turns true at the second unbuilt group, since one is built at the end of this pass.
            more = more || nearest.has_value();
            if (!nearest || gap < nearestGap) {
                nearest = index;
                nearestGap = gap;
            }
        } else if (!kept && placed.view && !placed.view->isAncestorOf(focused)) {
            delete placed.view;
        }
    }
    if (nearest)
        buildGroup(*nearest);
    if (more)
        buildLaterWhenIdle();
}

void QuoteProjectGroupList::buildLaterWhenIdle()
{
    if (_idleBuildPending)
        return;
    _idleBuildPending = true;
    // The flag is cleared first so that the pass can ask for another. Three groups waiting nearby
    // take three passes, counting the one that asked, and each goes by the scroll position of its
    // own moment.
    QTimer::singleShot(0, this, [this] {
        _idleBuildPending = false;
        buildNearView();
    });
}

void QuoteProjectGroupList::buildGroup(std::size_t index)
{
    PlacedGroup &placed = _groups[index];
    auto *view = new QuoteProjectGroupView(_l10n, placed.group, placed.status, _formats, _content);
    const QString key = placed.group.projectId;
    connect(view, &QuoteProjectGroupView::statusChosen, this,
        [this, key](const std::optional<QString> &chosen) { emit statusChosen(key, chosen); });
    connect(view, &QuoteProjectGroupView::quoteOpened, this, &QuoteProjectGroupList::quoteOpened);
    connect(view, &QuoteProjectGroupView::quoteMenuRequested, this,
        &QuoteProjectGroupList::quoteMenuRequested);
    connect(view, &QuoteProjectGroupView::quoteDeleteRequested, this,
        &QuoteProjectGroupList::quoteDeleteRequested);
    view->setGeometry(kGroupSideMargin, placed.top, groupWidth(), placed.height);
    placed.view = view;
    placeInTabOrder(index);
    // A child added to a parent that is already visible stays hidden until it is shown.
    view->show();
}

void QuoteProjectGroupList::placeInTabOrder(std::size_t index)
{
    PlacedGroup &placed = _groups[index];
    const QList<QWidget *> stops = tabStopsWithin(placed.view);
    if (stops.isEmpty())
        return;
    placed.firstStop = stops.first();
    placed.lastStop = stops.last();
    // New widgets join the end of the focus chain, so a group built on scrolling up would
    // otherwise be reached after the groups below it.
    QWidget *after = tabStopBefore(index);
    if (!after)
        return;
    // With X before the group, stops A and B end up in the order X, A, B.
    for (QWidget *stop : stops) {
        QWidget::setTabOrder(after, stop);
        after = stop;
    }
}

QWidget *QuoteProjectGroupList::tabStopBefore(std::size_t index) const
{
    // Index 2 visits 1 and then 0; index 0 visits none.
    for (std::size_t above = index; above-- > 0;) {
        if (_groups[above].view && _groups[above].lastStop)
            return _groups[above].lastStop;
    }
    for (std::size_t below = index + 1; below < _groups.size(); ++below) {
        // With no stop above, the spot just before the next built group below serves instead.
        if (_groups[below].view && _groups[below].firstStop)
            return focusableBefore(_groups[below].firstStop);
    }
    return nullptr;
}
