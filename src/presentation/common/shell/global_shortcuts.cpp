#include "presentation/common/shell/global_shortcuts.h"

#include "core/navigation/push_page.h"
#include "core/route_ids/workspace_route_ids.h"
#include "presentation/common/shell/shortcuts_help_dialog.h"

#include "router/router.h"

#include <QPointer>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

const QString kSearchResultsPath = locationOf(routeids::globalSearchResults);

} // namespace

ShortcutActions globalShortcutActions(router::Router &router, QWidget *dialogContext)
{
    const QPointer<router::Router> target(&router);
    const auto goTo = [target](const QString &location) {
        return [target, location] {
            if (target)
                target->go(location);
        };
    };
    return {
        { ShortcutIntent::GlobalSearchIntent,
            [target] {
                // Another search page on top of the results page would only stack copies.
                if (target && target->state().uri.path() != kSearchResultsPath)
                    pushPage(*target, kSearchResultsPath + u"?q="_s);
            } },
        { ShortcutIntent::NavigateHomeIntent, goTo(locationOf(routeids::root)) },
        { ShortcutIntent::NavigateDashboardIntent, goTo(locationOf(routeids::dashboard)) },
        { ShortcutIntent::NavigateMessagesIntent, goTo(locationOf(routeids::messages)) },
        { ShortcutIntent::NavigateSettingsIntent, goTo(locationOf(routeids::settings)) },
        { ShortcutIntent::ShowShortcutsHelpIntent,
            [context = QPointer<QWidget>(dialogContext)] {
                if (context)
                    showShortcutsHelpDialog(context);
            } },
    };
}

void bindGlobalShortcuts(QWidget *root, const ShortcutActions &actions)
{
    bindShortcuts(root, KeyboardShortcutsService::globalShortcuts(), Qt::WindowShortcut, actions);
}
