/*
 * Shows the groups in a scroll area whose widgets are built only as they come near the view. The
 * constructor groups its own copy of the quotes and settles which of them each group shows; a
 * resize then measures and places the groups, and scrolling and idle ticks have more of them built
 * through buildGroup(). A tapped tab is only reported, with its project: the statuses held here
 * don't change, so another tab needs a new list.
 */
#include "presentation/features/quotes/quote_list/quote_project_group_list.h"

#include "presentation/common/widgets/cards/near_view_blocks.h"
#include "presentation/features/quotes/quote_list/quote_project_group_view.h"

#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

constexpr int kGroupSideMargin = 16;
constexpr int kListTopMargin = 8;
constexpr int kListBottomMargin = 80;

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
    setWidgetResizable(false);
    // Grouping the member and not the parameter matters: the groups keep pointers, and the
    // caller's list may be gone later.
    for (QuoteProjectGroup &group : groupQuotesByProject(_quotes)) {
        const std::optional<QString> status = groupStatus.contains(group.projectId)
            ? std::optional(groupStatus.value(group.projectId))
            : std::nullopt;
        // Taken before the group is moved away on the next line. Its pointers lead to the quotes,
        // not into the group, so the move leaves them valid.
        QList<const Quote *> visible = visibleGroupQuotes(group, status);
        _groups.push_back({ std::move(group), status, std::move(visible) });
    }
    _content = new QWidget;
    _content->setObjectName(u"quotesCardsContent"_s);
    setWidget(_content);
    _blocks = std::make_unique<NearViewBlocks>(*this, *_content,
        [this](int index, QWidget *content) { return buildGroup(index, content); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        // Until the first layout the width is -1 and no group has a place, so there is nothing to
        // build from.
        if (_laidOutWidth >= 0)
            buildNearView();
    });
}

// Defined here because the unique_ptr needs the whole NearViewBlocks type to delete it, and the
// header only declares it.
QuoteProjectGroupList::~QuoteProjectGroupList() = default;

void QuoteProjectGroupList::resizeEvent(QResizeEvent *event)
{
    layOutGroups();
    QScrollArea::resizeEvent(event);
    buildNearView();
}

// The groups in the view at once and the nearest of the margin; the others follow one at a
// time while the application is idle, so no frame builds much more than it shows.
void QuoteProjectGroupList::buildNearView()
{
    _blocks->buildNearView(1);
    // The flag allows one waiting timer however many scroll events arrive. It is cleared before
    // the next call, so that call can queue its successor, until no margin is left to build.
    if (!_blocks->marginLeft() || _idleBuildPending)
        return;
    _idleBuildPending = true;
    QTimer::singleShot(0, this, [this] {
        _idleBuildPending = false;
        buildNearView();
    });
}

int QuoteProjectGroupList::groupWidth() const
{
    // A viewport of 982 leaves 950; one narrower than both margins gives 0, not a negative width.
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
    QList<int> heights;
    heights.reserve(qsizetype(_groups.size()));
    for (const ShownGroup &shown : _groups) {
        // Must match the columns the view picks for itself, or the place kept would be too tall or
        // too short. Both use the same function: 950 with five cards gives 3 columns, so two rows.
        const int columns = quoteCardColumns(inner, int(shown.visible.size()));
        heights.append(_heights.height(shown.group, shown.visible, columns, *_content));
    }
    _blocks->place(
        heights, QRect(kGroupSideMargin, kListTopMargin, inner, 0), 0, kListBottomMargin);
}

QWidget *QuoteProjectGroupList::buildGroup(int index, QWidget *content)
{
    const ShownGroup &shown = _groups.at(std::size_t(index));
    auto *view = new QuoteProjectGroupView(_l10n, shown.group, shown.status, _formats, content);
    const QString key = shown.group.projectId;
    connect(view, &QuoteProjectGroupView::statusChosen, this,
        [this, key](const std::optional<QString> &chosen) { emit statusChosen(key, chosen); });
    connect(view, &QuoteProjectGroupView::quoteOpened, this, &QuoteProjectGroupList::quoteOpened);
    connect(view, &QuoteProjectGroupView::quoteMenuRequested, this,
        &QuoteProjectGroupList::quoteMenuRequested);
    connect(view, &QuoteProjectGroupView::quoteDeleteRequested, this,
        &QuoteProjectGroupList::quoteDeleteRequested);
    return view;
}
