/*
 * Turns the application-wide shortcut intents into actions on the router or a help dialog, and
 * binds such actions to a window. The two steps are separate: globalShortcutActions builds the
 * map, and bindGlobalShortcuts takes whatever map it is handed.
 */
#include "presentation/common/global_shortcuts.h"

#include "core/navigation/push_page.h"
#include "presentation/common/widgets/shortcuts_help_dialog.h"

#include "router/router.h"

#include <QPointer>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

const QString kSearchResultsPath = u"/global-search-results"_s;

} // namespace

ShortcutActions globalShortcutActions(router::Router &router, QWidget *dialogContext)
{
    // The actions are stored and run later, when the router may be gone. A QPointer turns null
    // then, and the shortcut does nothing; the dialog's context widget is held the same way.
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
        { ShortcutIntent::NavigateHomeIntent, goTo(u"/"_s) },
        { ShortcutIntent::NavigateDashboardIntent, goTo(u"/dashboard"_s) },
        { ShortcutIntent::NavigateMessagesIntent, goTo(u"/messages"_s) },
        { ShortcutIntent::NavigateSettingsIntent, goTo(u"/settings"_s) },
        { ShortcutIntent::ShowShortcutsHelpIntent,
            [context = QPointer<QWidget>(dialogContext)] {
                if (context)
                    showShortcutsHelpDialog(context);
            } },
    };
}

// Qt::WindowShortcut lets the keys work wherever the focus is within the active window of `root`.
void bindGlobalShortcuts(QWidget *root, const ShortcutActions &actions)
{
    bindShortcuts(root, KeyboardShortcutsService::globalShortcuts(), Qt::WindowShortcut, actions);
}
