/*
 * Offers a menu for opening a route in a workspace tab, around an entry that keeps its own clicks.
 * Both ways in end at offerAt(): a context menu event, and a timer that the event filter starts on
 * a left press and stops on movement, release or hiding. The filter only watches and lets the
 * events through to the child.
 */
#include "presentation/common/shell/open_in_tab_affordance.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/clients_accounts.h"
#include "presentation/common/shell/workspace_tabs_provider.h"

#include "ui/popup_menu.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

OpenInTabAffordance::OpenInTabAffordance(
    state::Scope &scope, QString route, QWidget *child, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _route(std::move(route))
    , _longPress(new QTimer(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(child);
    // The child gets the mouse events first, and this widget would see only those the child
    // ignores.
    child->installEventFilter(this);
    _longPress->setSingleShot(true);
    _longPress->setInterval(kLongPressMs);
    connect(_longPress, &QTimer::timeout, this, [this] { offerAt(_pressedAt); });
}

void OpenInTabAffordance::contextMenuEvent(QContextMenuEvent *event)
{
    // When nothing was offered the event stays unaccepted and goes on to the parent widget.
    event->setAccepted(offerAt(event->globalPos()));
}

bool OpenInTabAffordance::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() == Qt::LeftButton) {
            _pressedAt = press->globalPosition().toPoint();
            _longPress->start();
        }
        break;
    }
    case QEvent::MouseMove: {
        const auto *move = static_cast<QMouseEvent *>(event);
        // Small jitters do not end a long press. With a drag distance of 10, moving 6 across and 5
        // down makes 11 and stops it.
        if ((move->globalPosition().toPoint() - _pressedAt).manhattanLength()
            > QApplication::startDragDistance())
            _longPress->stop();
        break;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::Hide:
        _longPress->stop();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

bool OpenInTabAffordance::offerAt(const QPoint &globalPosition)
{
    if (!workspaceTabsFit(this))
        return false;
    const AppLocalizations l10n = AppLocalizations::of(this);
    const auto spec = specForRoute(l10n, workspaceTabCatalog(_scope, this), _route);
    if (!spec)
        return false;
    // Without a parent: the entry may go while its menu is open.
    ui::PopupMenu menu;
    menu.setObjectName(u"openInTabMenu"_s);
    menu.addItem(u"tab"_s, texts::openInNewTab(l10n), true);
    // The guard is tested before _scope is used, because _scope is a member and goes with the
    // entry.
    QPointer<OpenInTabAffordance> self(this);
    if (menu.choose(globalPosition) && self)
        _scope.notifier(workspaceTabsProvider)->open(*spec);
    // True even if the menu was dismissed: it was shown, so the event counts as handled.
    return true;
}
