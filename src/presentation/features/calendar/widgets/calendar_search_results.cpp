/*
 * Shows the outcome of one search as a single replaceable widget. Two subscriptions, one for the
 * activity types and one for the search itself, store their latest value and call render(), which
 * rebuilds the content from both and hands it to showContent() to swap in. A click on a tile
 * leaves through activityOpened with the activity's id.
 */
#include "presentation/features/calendar/widgets/calendar_search_results.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/features/calendar/widgets/calendar_search_tile.h"

#include "state/widgets.h"
#include "ui/divider.h"
#include "ui/theme.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

CalendarSearchResults::CalendarSearchResults(
    state::Container &scope, const ActivitySearchKey &key, QWidget *parent)
    : QWidget(parent)
    , _layout(new QVBoxLayout(this))
{
    setObjectName(u"calendarSearchResults"_s);
    _layout->setContentsMargins(0, 0, 0, 0);
    // Each tile takes its type's colour and name from the company's types, and a recolour
    // repaints the tiles found.
    _typesWatch = state::watch(
        scope, activityTypeLookupProvider, this, [this](const ActivityTypeLookup &types) {
            _types = types;
            render();
        });
    _found = state::watch(scope, activitySearchProvider(key), this,
        [this](const state::AsyncValue<QList<ScheduledActivity>> &found) {
            _lastFound = found;
            render();
        });
}

void CalendarSearchResults::render()
{
    // The types can arrive before the first search state; until there is one, nothing is drawn.
    if (!_lastFound)
        return;
    const state::AsyncValue<QList<ScheduledActivity>> &found = *_lastFound;
    const AppLocalizations l10n = pageTexts(this);
    // A value wins over loading and errors, so a reload keeps tiles on screen. Without a value, an
    // error that is being retried shows the loader again, and only a settled error reaches the
    // label below.
    if (!found.hasValue() && (!found.hasError() || found.isLoading())) {
        showContent(new AppLoader(40));
        return;
    }
    if (!found.hasValue()) {
        auto *error = new QLabel(texts::errorLoadingData(l10n));
        error->setObjectName(u"calendarSearchError"_s);
        error->setAlignment(Qt::AlignCenter);
        setTextColor(error, ui::theme().colors.error);
        showContent(error);
        return;
    }
    if (found.value().isEmpty()) {
        EmptyStateOptions options;
        options.icon = u"search_off"_s;
        options.title = texts::noActivitiesFound(l10n);
        auto *empty = new EmptyState(options);
        empty->setObjectName(u"calendarSearchEmpty"_s);
        showContent(empty);
        return;
    }
    auto *list = new QWidget;
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    for (const ScheduledActivity &activity : found.value()) {
        // Dividers go between tiles only: three activities give three tiles and two dividers.
        if (rows->count() > 0)
            rows->addWidget(new ui::Divider);
        // The callback outlives this loop and may outlive the stored list, so it holds a copy of
        // the id rather than a reference to the activity.
        const QString id = activity.id;
        rows->addWidget(new CalendarSearchTile(
            l10n, activity, _types, [this, id] { emit activityOpened(id); }));
    }
    rows->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(list);
    showContent(scroll);
}

void CalendarSearchResults::showContent(QWidget *content)
{
    // Deletion waits for the event loop, so old content whose own handler led to this rebuild
    // survives until that handler returns.
    if (_shown)
        _shown->deleteLater();
    _shown = content;
    _layout->addWidget(content, 1);
}
