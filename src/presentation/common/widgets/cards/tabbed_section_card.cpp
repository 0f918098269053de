/*
 * Shows one tab at a time by building a fresh section card for it. New tabs, a new selection and a
 * change between wide and narrow all end in rebuild(), which takes the views back from the old
 * card, drops that card and puts the chosen tab's views into a new one. The views live on until
 * setTabs() replaces them or this widget goes.
 */
#include "presentation/common/widgets/cards/tabbed_section_card.h"

#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/window_width_watch.h"

#include "ui/buttons/segmented_button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTabbedWideWidth = 600;

} // namespace

TabbedSectionCard::TabbedSectionCard(QList<TabbedSectionTab> tabs, QWidget *parent)
    : QWidget(parent)
{
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    // Only crossing 600 rebuilds: going from 700 to 650 changes nothing, while 599 moves the
    // segments from the trailing slot to a strip above the content.
    new WindowWidthWatch(this, [this](int width) {
        const bool wide = width >= kTabbedWideWidth;
        if (wide != _wide) {
            _wide = wide;
            rebuild();
        }
    });
    setTabs(std::move(tabs));
}

void TabbedSectionCard::setTabs(QList<TabbedSectionTab> tabs)
{
    keepViews();
    // The old views are deleted before the new list is taken, so new tabs must bring views of
    // their own and not reuse these.
    for (const TabbedSectionTab &tab : _tabs) {
        delete tab.content;
        delete tab.trailing;
    }
    _tabs = std::move(tabs);
    for (const TabbedSectionTab &tab : _tabs) {
        for (QWidget *view : { tab.content, tab.trailing }) {
            if (view) {
                view->setParent(this);
                view->hide();
            }
        }
    }
    rebuild();
}

void TabbedSectionCard::select(int index)
{
    if (index == _selected)
        return;
    // The index is stored unchecked, as rebuild() clamps it: with three tabs, 7 becomes 2 and -1
    // becomes 0.
    _selected = index;
    rebuild();
}

void TabbedSectionCard::keepViews()
{
    // The tabs' views outlive the card they are shown in.
    for (const TabbedSectionTab &tab : _tabs) {
        for (QWidget *view : { tab.content, tab.trailing }) {
            if (view) {
                view->hide();
                view->setParent(this);
            }
        }
    }
}

void TabbedSectionCard::rebuild()
{
    keepViews();
    if (_card) {
        // Clearing the parent takes the old card out of the layout at once; deleteLater() keeps it
        // alive until control is back in the event loop.
        _card->setParent(nullptr);
        _card->deleteLater();
        _card = nullptr;
    }
    if (_tabs.isEmpty())
        return;
    _selected = qBound(0, _selected, int(_tabs.size()) - 1);
    const TabbedSectionTab &tab = _tabs[_selected];

    auto *segments = new ui::SegmentedButton;
    segments->setObjectName(u"tabbedSectionSegments"_s);
    // Each segment shows its tab's icon alone, named on hovering it.
    for (const TabbedSectionTab &each : _tabs)
        segments->addSegment(QString(), each.icon, each.label);
    // The chosen segment keeps its icon: a check mark in its place would hide which tab it is.
    segments->setShowsSelectedIcon(false);
    // Selected before the signal is connected, so that setting up the control does not start
    // another rebuild.
    segments->setSelected({ _selected });
    connect(
        segments, &ui::SegmentedButton::selectionChanged, this, [this](const QSet<int> &chosen) {
            // Choosing a tab replaces the card that holds this very control, so the call is queued
            // until the control's signal has returned.
            if (!chosen.isEmpty())
                QMetaObject::invokeMethod(
                    this, [this, index = *chosen.begin()] { select(index); }, Qt::QueuedConnection);
        });

    SectionCardOptions options;
    options.title = tab.label;
    options.icon = tab.icon;
    options.largeTitle = true;
    auto *child = new QWidget;
    auto *column = new QVBoxLayout(child);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.md);
    if (_wide) {
        auto *trailing = new QWidget;
        auto *row = new QHBoxLayout(trailing);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(segments);
        if (tab.trailing)
            row->addWidget(tab.trailing);
        options.trailing = trailing;
    } else {
        auto *strip = new QScrollArea;
        strip->setObjectName(u"tabbedSectionStrip"_s);
        strip->setFrameShape(QFrame::NoFrame);
        strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // setWidget() turns background filling on for the widget, so the flag on the segments has
        // to be cleared after it.
        strip->setWidget(segments);
        // The strip shows the card's own surface around the segments (a scroll area's widget
        // fills its background unless told otherwise).
        strip->viewport()->setAutoFillBackground(false);
        segments->setAutoFillBackground(false);
        strip->setFixedHeight(segments->sizeHint().height() + 4);
        column->addWidget(strip);
        options.trailing = tab.trailing;
    }
    if (tab.content)
        column->addWidget(tab.content);
    // keepViews() hid the views explicitly, and a widget hidden that way does not reappear with
    // its parent.
    if (tab.content)
        tab.content->show();
    if (tab.trailing)
        tab.trailing->show();
    options.child = child;
    _card = new SectionCard(options);
    layout()->addWidget(_card);
}
