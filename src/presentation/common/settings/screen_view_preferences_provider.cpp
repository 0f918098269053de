#include "presentation/common/settings/screen_view_preferences_provider.h"

#include "core/errors/failure_log.h"
#include "core/providers/shared_state_providers.h"
#include "core/storage/preferences_source.h"

#include "prefs/preferences.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

/// Calls `crossed` each time the window's width crosses the width that chooses between cards
/// and a table, as a window is made narrower or wider.
class TablesWidthWatch final : public QObject {
public:
    TablesWidthWatch(QWidget *context, std::function<void(int width)> crossed)
        : QObject(context)
        , _window(context->window())
        , _crossed(std::move(crossed))
        , _mode(listViewModeForWidth(_window->width()))
    {
        _window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == _window && event->type() == QEvent::Resize) {
            const int width = _window->width();
            if (const ListViewMode mode = listViewModeForWidth(width); mode != _mode) {
                _mode = mode;
                _crossed(width);
            }
        }
        return false;
    }

private:
    QPointer<QWidget> _window;
    std::function<void(int)> _crossed;
    ListViewMode _mode;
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
    QPointer<QWidget> window(context);
    auto stored = std::make_shared<std::optional<std::optional<ListViewMode>>>();
    // With nothing stored the window's width chooses, and goes on choosing as it is resized.
    new TablesWidthWatch(context, [stored, onMode](int width) {
        if (stored->has_value() && !stored->value())
            onMode(listViewModeForWidth(width));
    });
    return state::watch(scope, screenViewPreferencesProvider, context,
        [window, screen, stored, onMode](const ScreenViewPreferences &preferences) {
            const std::optional<ListViewMode> mode = preferences.listModes.contains(screen)
                ? std::optional(preferences.listModes.value(screen))
                : std::nullopt;
            if (stored->has_value() && **stored == mode)
                return;
            *stored = mode;
            const int width = window ? window->window()->width() : 0;
            onMode(listViewModeOf(preferences, screen, width));
        });
}
