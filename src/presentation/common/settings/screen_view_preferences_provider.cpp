#include "presentation/common/settings/screen_view_preferences_provider.h"

#include "core/errors/failure_log.h"
#include "core/providers/shared_state_providers.h"
#include "core/storage/preferences_source.h"

#include "prefs/preferences.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

/// Tells the mode a list screen shows: once its page is first shown, then each time the mode
/// changes, by a stored choice or, with none, as the width of the window the page is in now
/// crosses the width that chooses between cards and a table. The page's window is picked up
/// again whenever the page is shown or placed elsewhere, so a page built apart, or moved to
/// another window, follows the window it is shown in.
class ListModeWatch final : public QObject {
public:
    ListModeWatch(QWidget *page, ListViewScreen screen, std::function<void(ListViewMode)> onMode)
        : QObject(page)
        , _page(page)
        , _screen(screen)
        , _onMode(std::move(onMode))
        , _shown(page->isVisible())
    {
        page->installEventFilter(this);
        follow(page->window());
    }

    void read(const ScreenViewPreferences &preferences)
    {
        _preferences = preferences;
        tell();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (watched == _page && (type == QEvent::Show || type == QEvent::ParentChange)) {
            follow(_page->window());
            _shown = _shown || type == QEvent::Show;
            tell();
        }
        if (watched == _window && type == QEvent::Resize)
            tell();
        return false;
    }

private:
    void follow(QWidget *window)
    {
        if (window == _window)
            return;
        if (_window && _window != _page)
            _window->removeEventFilter(this);
        _window = window;
        _window->installEventFilter(this);
    }

    void tell()
    {
        if (!_shown || !_preferences)
            return;
        if (!_window)
            follow(_page->window());
        const ListViewMode mode = listViewModeOf(*_preferences, _screen, _window->width());
        if (mode == _told)
            return;
        _told = mode;
        _onMode(mode);
    }

    QWidget *_page;
    QPointer<QWidget> _window;
    ListViewScreen _screen;
    std::function<void(ListViewMode)> _onMode;
    bool _shown;
    // Empty until the preferences are read.
    std::optional<ScreenViewPreferences> _preferences;
    std::optional<ListViewMode> _told;
};

} // namespace

ScreenViewPreferences ScreenViewPreferencesNotifier::build()
{
    try {
        return readScreenViewPreferences(read(preferencesSourceProvider)->open());
    } catch (const std::exception &) {
        logIgnoredFailure(u"[ViewPreferences] reading the view modes"_s, std::current_exception());
        return {};
    }
}

void ScreenViewPreferencesNotifier::store(const QString &key, const QString &value)
{
    try {
        read(preferencesSourceProvider)->open().setString(key, value);
    } catch (const std::exception &) {
        // The choice still holds for this run.
        logIgnoredFailure(u"[ViewPreferences] storing "_s + key, std::current_exception());
    }
}

void ScreenViewPreferencesNotifier::setProjectViewMode(ProjectViewMode mode)
{
    store(u"projects_view_mode"_s, projectViewModeName(mode));
    ScreenViewPreferences next = state();
    next.projectViewMode = mode;
    setState(next);
}

ListViewMode ScreenViewPreferencesNotifier::setListMode(ListViewScreen screen, ListViewMode mode)
{
    store(listViewModeKey(screen), listViewModeName(mode));
    ScreenViewPreferences next = state();
    next.listModes.insert(screen, mode);
    setState(next);
    return mode;
}

ListViewMode ScreenViewPreferencesNotifier::toggleListMode(
    ListViewScreen screen, ListViewMode current)
{
    return setListMode(
        screen, current == ListViewMode::cards ? ListViewMode::table : ListViewMode::cards);
}

state::Subscription watchListMode(state::Scope &scope, QWidget *context, ListViewScreen screen,
    std::function<void(ListViewMode)> onMode)
{
    QPointer<ListModeWatch> watch(new ListModeWatch(context, screen, std::move(onMode)));
    return state::watch(scope, screenViewPreferencesProvider, context,
        [watch](const ScreenViewPreferences &preferences) {
            if (watch)
                watch->read(preferences);
        });
}
