/*
 * Lays a child edge to edge in a wrapper and answers a context menu event with a one-item menu
 * that opens the route in a workspace tab. The event is accepted only when a menu follows;
 * otherwise it is ignored, so Qt offers it to the parent widget.
 */
#include "presentation/common/widgets/open_in_tab_affordance.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/clients_accounts.h"
#include "presentation/common/widgets/workspace_tabs_provider.h"

#include "ui/popup_menu.h"

#include <QContextMenuEvent>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

OpenInTabAffordance::OpenInTabAffordance(
    state::Scope &scope, QString route, QWidget *child, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _route(std::move(route))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(child);
}

void OpenInTabAffordance::contextMenuEvent(QContextMenuEvent *event)
{
    if (!workspaceTabsFit(this)) {
        event->ignore();
        return;
    }
    const AppLocalizations l10n = AppLocalizations::of(this);
    const auto spec = specForRoute(l10n, workspaceTabCatalog(_scope, this), _route);
    if (!spec) {
        event->ignore();
        return;
    }
    event->accept();
    ui::PopupMenu menu(this);
    menu.setObjectName(u"openInTabMenu"_s);
    menu.addItem(u"tab"_s, texts::openInNewTab(l10n), true);
    // The wrapper may be deleted while the menu is open; the pointer is then null and the member
    // _scope is not read.
    QPointer<OpenInTabAffordance> self(this);
    if (menu.choose(event->globalPos()) && self)
        _scope.notifier(workspaceTabsProvider)->open(*spec);
}
