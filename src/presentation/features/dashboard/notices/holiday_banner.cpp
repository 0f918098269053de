/*
 * Keeps a column of holiday panels in step with the calendar settings. A settings change and a
 * locale change both lead to render(), which discards the panels and builds them again from the
 * current settings and clock. The panels hold no link to the settings, so rebuilding is how they
 * change.
 */
#include "presentation/features/dashboard/notices/holiday_banner.h"

#include "core/providers/shared_state_providers.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/utils/time/app_clock.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "presentation/common/calendar/calendar_settings_provider.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/features/dashboard/notices/holiday_panel.h"
#include "presentation/features/dashboard/parts/dashboard_navigation.h"

#include "state/widgets.h"
#include "ui/theme.h"

#include <QEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

HolidayBanner::HolidayBanner(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _panels(new QVBoxLayout(this))
{
    setObjectName(u"holidayBanner"_s);
    const ui::Theme &theme = ui::theme();
    _panels->setContentsMargins(theme.spacing.lg, 0, theme.spacing.lg, 0);
    _panels->setSpacing(theme.spacing.sm);
    // Comes last, as the callback needs the layout set up above.
    _settings = state::watch(
        _scope, calendarSettingsProvider(QString()), this, [this](const auto &) { render(); });
}

void HolidayBanner::render()
{
    // Without this, each render would add its panels below the earlier ones.
    deleteLayoutItems(_panels);
    const auto settings = _scope.read(calendarSettingsProvider(QString()));
    // A value that stands beside an error counts as no holidays.
    const QList<HolidayNotice> notices = settings.hasValue() && !settings.hasError()
        ? holidaysWithinTwoWeeks(settings.value().holidays, _scope.read(appClockProvider)->now())
        : QList<HolidayNotice>();
    setVisible(!notices.isEmpty());
    const AppLocalizations l10n = pageTexts(this);
    for (const HolidayNotice &notice : notices) {
        // The layout makes the banner the panel's parent, so the captured pointer stays valid for
        // as long as the panel lives.
        _panels->addWidget(new HolidayPanel(notice, l10n,
            [this] { openFromDashboard(this, locationOf(routeids::calendarSettings)); }));
    }
}

void HolidayBanner::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        render();
    QWidget::changeEvent(event);
}
