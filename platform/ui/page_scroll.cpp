#include "ui/page_scroll.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSizePolicy>
#include <QWidget>
#include <QWindow>

namespace ui {

bool PageScrollArea::focusNextPrevChild(bool next)
{
    // The focus is handed on from a control being hidden, switched off while its work runs or
    // taken down, not moved by a key.
    const QWidget *leaving = focusWidget();
    if (!leaving || !leaving->isVisible() || !leaving->isEnabled())
        return QWidget::focusNextPrevChild(next);
    return QScrollArea::focusNextPrevChild(next);
}

namespace {

// A control that no longer takes input, whose focus the window hands on.
bool leaves(const QWidget *control)
{
    return !control->isVisible() || !control->isEnabled();
}

} // namespace

FocusKeepingPane::FocusKeepingPane(QWidget *parent)
    : QWidget(parent)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && now->window() == window())
            _holdsFocus = now == this || isAncestorOf(now);
    });
}

bool FocusKeepingPane::focusNextPrevChild(bool next)
{
    // The window asks for the next control when its focused one is hidden or switched off (while
    // another window has the focus too), as it does for Tab: only a control that still takes
    // input was left by the keyboard.
    const QWidget *focused = window()->focusWidget();
    if (focused && isAncestorOf(focused) && leaves(focused)) {
        setFocus(Qt::OtherFocusReason);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

bool FocusKeepingPane::event(QEvent *event)
{
    // The window coming back (its popup or dialog closed) gives the focus back to the control
    // that had it, after telling its widgets; one that went away meanwhile would have the focus
    // handed to the window's next control.
    if (event->type() == QEvent::WindowActivate && _holdsFocus) {
        const QWidget *kept = window()->focusWidget();
        if (!kept || (isAncestorOf(kept) && leaves(kept)))
            setFocus(Qt::OtherFocusReason);
    }
    return QWidget::event(event);
}

void setScrolledPage(QScrollArea *scroll, QWidget *page)
{
    // Without a shrink flag the area sizes the page to at least its size hint.
    page->setSizePolicy(page->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    scroll->setWidget(page);
}

QScrollArea *surfaceScroll(QWidget *content)
{
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    scroll->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    return scroll;
}

namespace {

// A move to where the pointer already is: the window's widgets then learn which of them lies
// under it, as they do after a real move.
void tellPointerAgain(QWidget &inside)
{
    if (QGuiApplication::mouseButtons() != Qt::NoButton)
        return; // a drag in progress keeps its own moves
    QWindow *window = inside.window()->windowHandle();
    if (!window || !window->isVisible())
        return;
    const QPoint global = QCursor::pos(window->screen());
    if (QGuiApplication::topLevelAt(global) != window)
        return;
    const QPointF local = window->mapFromGlobal(global);
    QMouseEvent move(QEvent::MouseMove, local, local, QPointF(global), Qt::NoButton, Qt::NoButton,
        QGuiApplication::keyboardModifiers());
    QCoreApplication::sendEvent(window, &move);
}

// Notes where the focused control of a scroll area's page stands in the view, and scrolls the
// page back under it once a layout of the page has moved it.
class FocusedControlAnchor : public QObject {
public:
    explicit FocusedControlAnchor(QScrollArea &area)
        : QObject(&area)
        , _area(area)
        , _page(area.widget())
    {
        _page->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this] { note(); });
        connect(area.verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { note(); });
        note();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The page's layout has run when its own request reaches here; the area takes the page's
        // new height on a request of its own, posted meanwhile, so the scroll waits a turn.
        if (watched == _page && event->type() == QEvent::LayoutRequest && !_checking) {
            _checking = true;
            QMetaObject::invokeMethod(
                this, [this] { keepInPlace(); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    [[nodiscard]] bool followed() const
    {
        return _focused && _page && _focused->isVisible() && _page->isAncestorOf(_focused);
    }

    [[nodiscard]] int shownAt() const { return _focused->mapTo(_area.viewport(), QPoint()).y(); }

    void note()
    {
        QWidget *focused = _area.window()->focusWidget();
        _focused = focused;
        if (followed())
            _at = shownAt();
        else
            _focused = nullptr;
    }

    void keepInPlace()
    {
        _checking = false;
        if (followed() && _page == _area.widget()) {
            QScrollBar *bar = _area.verticalScrollBar();
            if (const int moved = shownAt() - _at; moved != 0)
                bar->setValue(bar->value() + moved);
        }
        note();
    }

    QScrollArea &_area;
    QPointer<QWidget> _page;
    QPointer<QWidget> _focused;
    int _at = 0;
    bool _checking = false;
};

} // namespace

void scrollOnceLaidOut(QScrollArea &area, int position)
{
    QScrollBar *bar = area.verticalScrollBar();
    bar->setValue(position);
    if (bar->value() == position)
        return;
    auto *waiting = new QObject(bar);
    QObject::connect(
        bar, &QScrollBar::rangeChanged, waiting, [bar, position, waiting](int, int most) {
            bar->setValue(position);
            if (most >= position)
                waiting->deleteLater();
        });
    QObject::connect(bar, &QScrollBar::actionTriggered, waiting, &QObject::deleteLater);
}

void keepFocusedControlInPlace(QScrollArea &area)
{
    if (area.widget())
        new FocusedControlAnchor(area);
}

void followPointerOnScroll(QAbstractScrollArea &area)
{
    const QPointer<QAbstractScrollArea> watched(&area);
    const auto scrolled = [watched] {
        if (watched)
            tellPointerAgain(*watched);
    };
    QObject::connect(area.verticalScrollBar(), &QScrollBar::valueChanged, &area, scrolled);
    QObject::connect(area.horizontalScrollBar(), &QScrollBar::valueChanged, &area, scrolled);
}

} // namespace ui
