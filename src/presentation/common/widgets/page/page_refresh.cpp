#include "presentation/common/widgets/page/page_refresh.h"

#include <QEvent>
#include <QShortcut>
#include <QWidget>

PageRefresh::PageRefresh(QWidget *page, std::function<void()> reread)
    : QObject(page)
    , _reread(std::move(reread))
{
    Q_ASSERT(_reread);
    setObjectName(QStringLiteral("pageRefresh"));
    page->installEventFilter(this);
    // A page under the shown one is hidden, and a hidden widget's shortcut does not fire.
    auto *keys = new QShortcut(QKeySequence::Refresh, page);
    connect(keys, &QShortcut::activated, this, [this] { _reread(); });
}

bool PageRefresh::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show)
        _reread();
    return QObject::eventFilter(watched, event);
}
