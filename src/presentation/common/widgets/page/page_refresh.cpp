#include "presentation/common/widgets/page/page_refresh.h"

#include <QEvent>
#include <QGuiApplication>
#include <QShortcut>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <utility>

namespace {

constexpr std::chrono::seconds kWhileShown { 30 };

} // namespace

PageRefresh::PageRefresh(QWidget *page, std::function<void()> reread)
    : QObject(page)
    , _page(page)
    , _reread(std::move(reread))
{
    Q_ASSERT(_reread);
    setObjectName(QStringLiteral("pageRefresh"));
    page->installEventFilter(this);
    // A page under the shown one is hidden, and a hidden widget's shortcut does not fire.
    auto *keys = new QShortcut(QKeySequence::Refresh, page);
    connect(keys, &QShortcut::activated, this, [this] { _reread(); });
    auto *ticks = new QTimer(this);
    ticks->setObjectName(QStringLiteral("pageRefreshTicks"));
    connect(ticks, &QTimer::timeout, this, [this] {
        if (QGuiApplication::applicationState() == Qt::ApplicationActive)
            rereadIfShown();
    });
    ticks->start(kWhileShown);
}

void PageRefresh::rereadIfShown()
{
    if (_page->isVisible())
        _reread();
}

bool PageRefresh::eventFilter(QObject *watched, QEvent *event)
{
    // A window restored shows its page and then becomes active: the read on showing serves both.
    if (event->type() == QEvent::Show) {
        _wentAway = false;
        _reread();
    }
    // Back from another window, where the same work may have gone on; the first activation of
    // a window just opened finds the page read already.
    if (event->type() == QEvent::WindowDeactivate)
        _wentAway = true;
    if (event->type() == QEvent::WindowActivate && std::exchange(_wentAway, false))
        rereadIfShown();
    return QObject::eventFilter(watched, event);
}
