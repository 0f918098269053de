/*
 * Arranges the page's header, cards and footer into a single column or several, and rearranges
 * them when the arrangement changes. Cards are built on first use and kept in a cache, so a new
 * layout moves the same widgets instead of building them again. Each apply() first brings the kept
 * widgets back under this view, then discards the old content and builds a new frame around them.
 * Widgets placed along the way are collected and shown at the end.
 */
#include "presentation/features/projects/project_page/project_cards_view.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kDeleteButtonGap = 24;
constexpr int kEndSpace = 80;

QVBoxLayout *stackIn(QWidget *holder)
{
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

} // namespace

// The view becomes the parent of header and footer. The header must not be null; the footer may
// be.
ProjectCardsView::ProjectCardsView(
    QWidget *header, CardBuilder build, QWidget *footer, QWidget *parent)
    : QWidget(parent)
    , _header(header)
    , _build(std::move(build))
    , _footer(footer)
{
    setObjectName(u"projectCardsView"_s);
    _header->setParent(this);
    if (_footer)
        _footer->setParent(this);
    stackIn(this);
}

QWidget *ProjectCardsView::cardOf(ProjectDetailCardId card)
{
    QWidget *built = _cards.value(card);
    if (!built) {
        // A null result is not cached, so the builder is asked again the next time the card is
        // due; until then the card is left out.
        built = _build(card);
        if (built)
            _cards.insert(card, built);
    }
    if (built)
        _placedNow.append(built);
    return built;
}

QWidget *ProjectCardsView::placed(const ProjectPageSlot &slot)
{
    switch (slot.kind) {
    case ProjectPageSlot::Kind::header:
        _placedNow.append(_header);
        return _header;
    case ProjectPageSlot::Kind::emptySlot: {
        // Empty slots are not kept: each belongs to the current content and is deleted with it.
        auto *empty = new QWidget;
        empty->setObjectName(u"projectEmptySlot"_s);
        return empty;
    }
    case ProjectPageSlot::Kind::card:
        return cardOf(slot.card);
    }
    return nullptr;
}

QWidget *ProjectCardsView::columns(const QList<ProjectPageSlot> &positions, int count)
{
    auto *block = new QWidget;
    block->setObjectName(u"projectColumns"_s);
    auto *row = new QHBoxLayout(block);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kProjectPageSpacing);
    for (const QList<int> &indexes : fixedColumnSlots(int(positions.size()), count)) {
        auto *column = new QWidget;
        column->setObjectName(u"projectColumn"_s);
        QVBoxLayout *stack = stackIn(column);
        for (qsizetype position = 0; position < indexes.size(); ++position) {
            const ProjectPageSlot &slot = positions.at(indexes.at(position));
            // The gap goes above a card, not below it, so a column neither starts nor ends with
            // one; an empty slot adds none.
            if (position > 0 && slot.kind != ProjectPageSlot::Kind::emptySlot)
                stack->addSpacing(kProjectPageSpacing);
            if (QWidget *widget = placed(slot))
                stack->addWidget(widget);
        }
        // Takes up the spare height of a shorter column, so its cards stay at the top.
        stack->addStretch(1);
        row->addWidget(column, 1);
    }
    return block;
}

QWidget *ProjectCardsView::belowRow(const QList<ProjectDetailCardId> &cards)
{
    auto *row = new QWidget;
    row->setObjectName(u"projectBelowColumns"_s);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kProjectPageSpacing);
    for (ProjectDetailCardId card : cards) {
        if (QWidget *widget = cardOf(card))
            layout->addWidget(widget, 1);
    }
    return row;
}

// Reparenting must come before the old content is deleted, since a widget deletes its children and
// would take the cached cards along. Cards the next arrangement leaves out stay hidden under this
// view.
void ProjectCardsView::detachKept()
{
    QList<QWidget *> kept = _cards.values();
    kept.append(_header);
    if (_footer)
        kept.append(_footer);
    for (QWidget *widget : kept) {
        widget->hide();
        widget->setParent(this);
    }
    if (_content) {
        layout()->removeWidget(_content);
        _content->deleteLater();
        _content = nullptr;
    }
}

void ProjectCardsView::apply(const ProjectPageArrangement &arrangement)
{
    // The flag lets the first call through even if its arrangement equals the default one.
    if (_applied && arrangement == _arrangement)
        return;
    _applied = true;
    _arrangement = arrangement;
    detachKept();
    auto *next = new QWidget;
    QVBoxLayout *stack = stackIn(next);
    if (arrangement.isNarrow()) {
        for (qsizetype index = 0; index < arrangement.positions.size(); ++index) {
            if (index > 0)
                stack->addSpacing(kProjectPageSpacing);
            if (QWidget *widget = placed(arrangement.positions.at(index)))
                stack->addWidget(widget);
        }
    } else {
        QWidget *block = columns(arrangement.positions, arrangement.columnCount);
        if (arrangement.rows) {
            block->setMaximumWidth(kProjectPageRowsMaxWidth);
            stack->addWidget(block, 0, Qt::AlignHCenter);
        } else {
            stack->addWidget(block);
        }
        if (!arrangement.below.isEmpty()) {
            stack->addSpacing(kProjectPageSpacing);
            stack->addWidget(belowRow(arrangement.below));
        }
    }
    if (_footer) {
        _placedNow.append(_footer);
        stack->addSpacing(kDeleteButtonGap);
        stack->addWidget(_footer, 0, Qt::AlignHCenter);
    }
    stack->addSpacing(kEndSpace);
    stack->addStretch(1);
    // detachKept() hid these explicitly, and adding them to a layout does not undo that. By now
    // each has a parent inside `next`, so show() opens no separate window.
    for (QWidget *widget : std::as_const(_placedNow))
        widget->show();
    _placedNow.clear();
    _content = next;
    layout()->addWidget(_content);
}
