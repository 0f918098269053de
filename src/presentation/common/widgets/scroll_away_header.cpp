/*
 * Moves the same header and body widgets between two arrangements: directly in the outer layout,
 * or together in a scroll area. showEvent() and the filtered resizes of the window call arrange(),
 * which rebuilds the containers only when the window crosses kFixedFrom.
 */
#include "presentation/common/widgets/scroll_away_header.h"

#include <QEvent>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ScrollAwayHeader::ScrollAwayHeader(const QList<QWidget *> &headers, QWidget *body, QWidget *parent)
    : QWidget(parent)
    , _body(body)
    , _layout(new QVBoxLayout(this))
{
    setObjectName(u"scrollAwayHeader"_s);
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->setSpacing(0);
    for (QWidget *header : headers)
        if (header)
            _headers.append(header);
    // With no headers arrange() returns early, so this placement of the body stays.
    _layout->addWidget(_body, 1);
}

void ScrollAwayHeader::showEvent(QShowEvent *event)
{
    window()->installEventFilter(this);
    arrange();
    QWidget::showEvent(event);
}

bool ScrollAwayHeader::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window() && event->type() == QEvent::Resize)
        arrange();
    return QWidget::eventFilter(watched, event);
}

// Rebuilt only when the window crosses the breakpoint; the views themselves are kept.
void ScrollAwayHeader::arrange()
{
    if (_headers.isEmpty())
        return;
    const bool narrow = window()->width() < kFixedFrom;
    // _narrow starts as false, so without _arranged a window that is wide on first show would be
    // skipped and its headers never placed.
    if (_arranged && narrow == _narrow)
        return;
    _arranged = true;
    _narrow = narrow;
    // Headers and body must leave the scroll area before it is deleted, or they would be destroyed
    // with it as its descendants.
    for (QWidget *header : _headers)
        header->setParent(nullptr);
    _body->setParent(nullptr);
    delete _scroll;
    _scroll = nullptr;
    _column = nullptr;
    if (!narrow) {
        for (QWidget *header : _headers)
            _layout->addWidget(header);
        _layout->addWidget(_body, 1);
    } else {
        _scroll = new QScrollArea;
        _scroll->setObjectName(u"scrollAwayHeaderScroll"_s);
        _scroll->setFrameShape(QFrame::NoFrame);
        _scroll->setWidgetResizable(true);
        _column = new QWidget;
        auto *column = new QVBoxLayout(_column);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        for (QWidget *header : _headers)
            column->addWidget(header);
        column->addWidget(_body);
        _scroll->setWidget(_column);
        _layout->addWidget(_scroll, 1);
    }
    // setParent(nullptr) hides a widget, so they have to be shown again explicitly.
    for (QWidget *header : _headers)
        header->show();
    _body->show();
}
