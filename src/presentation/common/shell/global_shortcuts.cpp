/*
 * Builds the table that maps shortcut intents to actions and attaches it to a window, for keys
 * through bindShortcuts and for the mouse's side buttons through an application-wide event filter.
 * The navigating actions hold no router: they ask for one at each use, so they follow whichever is
 * current. The mouse buttons reuse the table's back and forward entries, so keys and buttons do
 * the same.
 */
#include "presentation/common/shell/global_shortcuts.h"

#include "core/navigation/push_page.h"
#include "core/route_ids/workspace_route_ids.h"
#include "presentation/common/shell/shortcuts_help_dialog.h"

#include "router/router.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

const QString kSearchResultsPath = locationOf(routeids::globalSearchResults);

// Hands the mouse's back and forward buttons, pressed anywhere in the window, to the history.
class HistoryButtons final : public QObject {
public:
    HistoryButtons(QWidget *root, std::function<void()> back, std::function<void()> forward)
        : QObject(root)
        , _root(root)
        , _back(std::move(back))
        , _forward(std::move(forward))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Qt delivers a press to the native window object before the widget under the pointer;
        // only the widget's delivery is handled here.
        if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType())
            return false;
        const Qt::MouseButton button = static_cast<QMouseEvent *>(event)->button();
        // The three choices are all members, so the reference binds without a copy. `_none` is
        // empty and makes other buttons fail the test below.
        const std::function<void()> &action = button == Qt::BackButton ? _back
            : button == Qt::ForwardButton                              ? _forward
                                                                       : _none;
        // Presses in another top-level window, such as a dialog, are left to that window.
        if (!action || static_cast<QWidget *>(watched)->window() != _root->window())
            return false;
        action();
        // Consuming the press keeps it from travelling on to parent widgets, where this filter
        // would see it again and step twice.
        return true;
    }

private:
    QWidget *_root;
    std::function<void()> _back;
    std::function<void()> _forward;
    std::function<void()> _none;
};

} // namespace

ShortcutActions globalShortcutActions(ShortcutRouter target, QWidget *dialogContext)
{
    // Looks the router up when the action runs, not when the table is built; with no router the
    // shortcut does nothing.
    const auto onTarget = [target](std::function<void(router::Router &)> action) {
        return [target, action] {
            if (router::Router *router = target())
                action(*router);
        };
    };
    const auto goTo = [onTarget](const QString &location) {
        return onTarget([location](router::Router &router) { router.go(location); });
    };
    return {
        { ShortcutIntent::GlobalSearchIntent, onTarget([](router::Router &router) {
             // Another search page on top of the results page would only stack copies.
             if (router.state().uri.path() != kSearchResultsPath)
                 pushPage(router, kSearchResultsPath + u"?q="_s);
         }) },
        { ShortcutIntent::NavigateBackIntent,
            onTarget([](router::Router &router) { router.back(); }) },
        { ShortcutIntent::NavigateForwardIntent,
            onTarget([](router::Router &router) { router.forward(); }) },
        { ShortcutIntent::NavigateHomeIntent, goTo(locationOf(routeids::root)) },
        { ShortcutIntent::NavigateDashboardIntent, goTo(locationOf(routeids::dashboard)) },
        { ShortcutIntent::NavigateMessagesIntent, goTo(locationOf(routeids::messages)) },
        { ShortcutIntent::NavigateSettingsIntent, goTo(locationOf(routeids::settings)) },
        { ShortcutIntent::ShowShortcutsHelpIntent,
            [context = QPointer<QWidget>(dialogContext)] {
                // The table may outlive the widget, in which case the shortcut does nothing.
                if (context)
                    showShortcutsHelpDialog(context);
            } },
    };
}

void bindGlobalShortcuts(QWidget *root, const ShortcutActions &actions)
{
    bindShortcuts(root, KeyboardShortcutsService::globalShortcuts(), Qt::WindowShortcut, actions);
    const auto action = [&actions](ShortcutIntent intent) {
        const auto found = actions.find(intent);
        // An intent missing from the table gives an empty function, which the filter treats as no
        // action, leaving the press to the widgets.
        return found == actions.end() ? std::function<void()>() : found->second;
    };
    // `root` owns the filter as its parent, so the filter ends with it.
    new HistoryButtons(root, action(ShortcutIntent::NavigateBackIntent),
        action(ShortcutIntent::NavigateForwardIntent));
}
