#include "app/whole_table_after_first_page.h"

#include "core/route_ids/entry_route_ids.h"

#include "router/router.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace {

// Lives on the router until it has completed it once.
class FirstPagePaint final : public QObject {
public:
    FirstPagePaint(router::Router &router, std::function<void()> alongside)
        : QObject(&router)
        , _router(router)
        , _alongside(std::move(alongside))
    {
        connect(&router, &router::Router::stateChanged, this, &FirstPagePaint::follow);
        follow();
    }

    ~FirstPagePaint() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!_painted) {
            _painted = event->type() == QEvent::Paint && watched->isWidgetType() && _page
                && (watched == _page || _page->isAncestorOf(static_cast<QWidget *>(watched)));
        } else if (!_asked && isUserAction(event->type())) {
            // Loading the module holds the event loop for some tens of milliseconds: it runs
            // once the user's first key or click on the page has been handled, queued behind
            // it, and is done long before they have typed an address and a password.
            _asked = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    _router.complete();
                    if (_alongside)
                        _alongside();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static bool isUserAction(QEvent::Type type)
    {
        return type == QEvent::KeyPress || type == QEvent::MouseButtonPress
            || type == QEvent::TouchBegin;
    }

    void follow()
    {
        if (_page || !_router.currentPage()
            || _router.state().matchedLocation == routeids::splash.path)
            return;
        _page = _router.currentPage();
        QCoreApplication::instance()->installEventFilter(this);
    }

    router::Router &_router;
    std::function<void()> _alongside;
    QPointer<QWidget> _page;
    bool _painted = false;
    bool _asked = false;
};

} // namespace

void completeRoutesAfterFirstPage(router::Router &router, std::function<void()> alongside)
{
    new FirstPagePaint(router, std::move(alongside));
}
