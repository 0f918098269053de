#include "ui/floating_corner.h"

#include <QAbstractScrollArea>
#include <QChildEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace ui {

FloatingCorner::FloatingCorner(QWidget &floating, QWidget &page, int margin)
    : QObject(&page)
    , _floating(floating)
    , _page(page)
    , _margin(margin)
{
    place();
}

QWidget *FloatingCorner::host() const
{
    if (!_list)
        return &_page;
    // A scroll area moves the widget it holds; other lists move what their view shows.
    if (auto *scroll = qobject_cast<QScrollArea *>(_list.data()); scroll && scroll->widget())
        return scroll->widget();
    return _list->viewport();
}

void FloatingCorner::leaveList()
{
    for (const QMetaObject::Connection &each : std::as_const(_following))
        disconnect(each);
    _following.clear();
    if (_list) {
        _list->viewport()->removeEventFilter(this);
        host()->removeEventFilter(this);
    }
    _list = nullptr;
}

void FloatingCorner::floatOver(QAbstractScrollArea *list)
{
    if (list != _list) {
        leaveList();
        _list = list;
        if (list) {
            list->viewport()->installEventFilter(this);
            host()->installEventFilter(this);
            for (QScrollBar *bar : { list->verticalScrollBar(), list->horizontalScrollBar() })
                _following << connect(bar, &QScrollBar::valueChanged, this, [this] { place(); });
        }
    }
    QWidget *into = host();
    if (_floating.parentWidget() != into) {
        // A new parent hides a widget: it is shown again as the page left it.
        const bool shown = !_floating.isHidden();
        _floating.setParent(into);
        _floating.setVisible(shown);
    }
    // Above what the page or the list built since.
    _floating.raise();
    place();
    // A list just built takes its place in the page when the page's layout next runs.
    QMetaObject::invokeMethod(this, &FloatingCorner::place, Qt::QueuedConnection);
}

void FloatingCorner::place()
{
    const QSize size = _floating.sizeHint().expandedTo(_floating.minimumSize());
    const QMargins margins(_margin, _margin, _margin, _margin);
    QRect room = _page.rect().marginsRemoved(margins);
    if (_list) {
        const QWidget *view = _list->viewport();
        room &= QRect(view->mapTo(&_page, QPoint()), view->size()).marginsRemoved(margins);
    }
    const QPoint onPage(room.right() + 1 - size.width(), room.bottom() + 1 - size.height());
    QWidget *into = host();
    _floating.setGeometry(QRect(into->mapFrom(&_page, onPage), size));
}

bool FloatingCorner::eventFilter(QObject *watched, QEvent *event)
{
    // A list may move its view within itself (margins set beside it) without resizing it.
    if (_list && watched == _list->viewport()
        && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        place();
    // Rows and cards built as the list scrolls would otherwise lie over the widget.
    if (event->type() == QEvent::ChildAdded
        && static_cast<QChildEvent *>(event)->child() != &_floating)
        _floating.raise();
    return QObject::eventFilter(watched, event);
}

} // namespace ui
