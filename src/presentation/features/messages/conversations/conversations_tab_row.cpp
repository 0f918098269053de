/*
 * Holds the tabs in a strip that scrolls sideways and works out, from the viewport's width,
 * whether they are compact and where a gap is needed. Each tab has a spacer before it, at the same
 * index in _gaps, and fit() only changes the widths of those spacers.
 */
#include "presentation/features/messages/conversations/conversations_tab_row.h"

#include "presentation/features/messages/conversations/conversations_tab.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSpacerItem>
#include <QStyle>

#include <numeric>

ConversationsTabRow::ConversationsTabRow(const QList<ConversationsTab *> &tabs, QWidget *parent)
    : QScrollArea(parent)
    , _tabs(tabs)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto *content = new QWidget;
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins({});
    row->setSpacing(0);
    for (ConversationsTab *tab : _tabs) {
        auto *gap = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
        row->addItem(gap);
        row->addWidget(tab);
        _gaps.append(gap);
    }
    row->addStretch(1);
    setWidget(content);
    // The scroll bar's extent is always part of the height, so the bar does not cover the tabs
    // when it appears.
    setFixedHeight(content->sizeHint().height() + style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

void ConversationsTabRow::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    fit();
}

void ConversationsTabRow::fit()
{
    const int room = viewport()->width();
    const auto total = [this] {
        return std::accumulate(_tabs.begin(), _tabs.end(), 0,
            [](int sum, const ConversationsTab *tab) { return sum + tab->sizeHint().width(); });
    };
    // Full size comes first so that total() measures the roomy widths; otherwise a row that was
    // once compact would stay so after it grew wider.
    for (ConversationsTab *tab : _tabs)
        tab->setCompact(false);
    if (total() > room) {
        for (ConversationsTab *tab : _tabs)
            tab->setCompact(true);
    }
    int x = 0;
    for (qsizetype index = 0; index < _tabs.size(); ++index) {
        const int width = _tabs.at(index)->sizeHint().width();
        // Only a tab that starts inside the room and ends past it gets a gap. With a room of 300
        // and three tabs of 120, the third would span 240 to 360, so a gap of 60 moves its start
        // to 300. The first tab is left alone, as it has to stand at the start.
        const bool across = x < room && x + width > room && index > 0;
        const int gap = across ? room - x : 0;
        _gaps.at(index)->changeSize(gap, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
        x += gap + width;
    }
    // A spacer's changeSize() does not tell the layout, so it is asked here to lay out again.
    widget()->layout()->update();
}
