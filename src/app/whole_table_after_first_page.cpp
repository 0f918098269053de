#include "app/whole_table_after_first_page.h"

#include "core/route_ids/entry_route_ids.h"

#include "router/router.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>

namespace {

constexpr std::chrono::milliseconds kLoadAfterPaint { 250 };

// Lives on the router until it has completed it once.
class FirstPagePaint final : public QObject {
public:
    explicit FirstPagePaint(router::Router &router)
        : QObject(&router)
        , _router(router)
    {
        connect(&router, &router::Router::stateChanged, this, &FirstPagePaint::follow);
        follow();
    }

    ~FirstPagePaint() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!_painted && event->type() == QEvent::Paint && watched->isWidgetType() && _page
            && (watched == _page || _page->isAncestorOf(static_cast<QWidget *>(watched)))) {
            _painted = true;
            // Loading the module holds the event loop for some tens of milliseconds: it waits
            // until the page's first frames and the first keys typed into it have been handled,
            // and is done long before anyone has typed an address and a password.
            QTimer::singleShot(kLoadAfterPaint, this, [this] {
                _router.complete();
                deleteLater();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void follow()
    {
        if (_page || !_router.currentPage()
            || _router.state().matchedLocation == routeids::splash.path)
            return;
        _page = _router.currentPage();
        QCoreApplication::instance()->installEventFilter(this);
    }

    router::Router &_router;
    QPointer<QWidget> _page;
    bool _painted = false;
};

} // namespace

void completeRoutesAfterFirstPage(router::Router &router)
{
    new FirstPagePaint(router);
}
