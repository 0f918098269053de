/*
 * Builds one scope's settings page body: two columns of cards above a link tile, with the column
 * direction following the width. The constructor makes a single draft from the settings passed in
 * and hands it by reference to each card, so an edit in one card is visible to the others through
 * the draft's `changed()` signal. The screen later reads that draft to save it, and asks the kept
 * week-hours card for faults first.
 */
#include "presentation/features/calendar_settings/settings_screen/calendar_settings_form.h"

#include "core/route_ids/workspace_route_ids.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/calendar_settings.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "presentation/common/settings/settings_nav_tile.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/calendar_settings/settings_screen/calendar_card_parts.h"
#include "presentation/features/calendar_settings/settings_screen/calendar_settings_draft.h"
#include "presentation/features/calendar_settings/settings_screen/calendar_settings_rules.h"
#include "presentation/features/calendar_settings/settings_screen/durations_card.h"
#include "presentation/features/calendar_settings/settings_screen/holidays_card.h"
#include "presentation/features/calendar_settings/settings_screen/scheduling_rules_card.h"
#include "presentation/features/calendar_settings/settings_screen/week_hours_card.h"

#include "ui/box_layouts.h"
#include "ui/theme.h"

#include <QBoxLayout>
#include <QLabel>
#include <QResizeEvent>

using namespace Qt::StringLiterals;

CalendarSettingsForm::CalendarSettingsForm(
    state::Scope &scope, const CalendarSettings &settings, QString facilityId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _facilityId(std::move(facilityId))
    , _draft(new CalendarSettingsDraft(settings, this))
    , _columns(new QBoxLayout(QBoxLayout::TopToBottom))
{
    setObjectName(u"calendarSettingsForm"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *left = new QWidget;
    auto *right = new QWidget;
    // Reads the member `_facilityId`, as the constructor's parameter has been moved from by now.
    // The stretch after the cards takes up spare height, so the shorter column keeps its cards at
    // the top.
    ui::column(left, theme.spacing.md,
        { new SchedulingRulesCard(scope, l10n, *_draft, _facilityId.isEmpty()),
            _workHours = new WeekHoursCard(scope, l10n, *_draft) })
        ->addStretch(1);
    ui::column(right, theme.spacing.md,
        { new DurationsCard(l10n, *_draft), new HolidaysCard(scope, l10n, *_draft, _facilityId) })
        ->addStretch(1);
    _columns->setSpacing(theme.spacing.md);
    _columns->addWidget(left, 1);
    _columns->addWidget(right, 1);

    auto *google = new SettingsNavTile(scope,
        { .icon = u"event"_s,
            .title = texts::googleCalendarLinkTitle(l10n),
            .subtitle = texts::googleCalendarIntegration(l10n),
            .route = routeids::googleCalendarSettings.path.toString() });
    google->setObjectName(u"calendarGoogleLink"_s);
    auto *column = ui::column(this, theme.spacing.md);
    // `_columns` had no parent until here; adding it gives the form ownership of the layout and of
    // both column widgets.
    column->addLayout(_columns);
    column->addWidget(google);
}

void CalendarSettingsForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // At 899 pixels the right column sits below the left one; at 900 they stand side by side with
    // equal stretch.
    _columns->setDirection(event->size().width() >= kTwoColumnsFrom ? QBoxLayout::LeftToRight
                                                                    : QBoxLayout::TopToBottom);
}
