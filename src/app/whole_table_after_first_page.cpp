#include "app/whole_table_after_first_page.h"

#include "core/route_ids/entry_route_ids.h"

#include "router/router.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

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
            // The page is handed to the screen once this paint has ended; what else waits for
            // that frame (a key the user typed meanwhile) runs on the next turn, before this.
            QTimer::singleShot(0, this, [this] {
                QTimer::singleShot(0, this, [this] {
                    _router.complete();
                    deleteLater();
                });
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
