/*
 * Builds one row for a scheduled activity: type, phase, date, closing details, areas and status,
 * with a button that completes it while it is still open. The constructor works out the overdue
 * flag once and hands it to the parts, so that badge, date, pill and button agree. The row reads
 * its providers while it is being built and does not watch them; a change of data needs a new row.
 * Taps, holds and selection are only signalled to the owner, while completing runs the completion
 * flow from the row itself.
 */
#include "presentation/common/schedule/schedule_activity_row.h"

#include "core/providers/shared_state_providers.h"
#include "core/services/timezone_service.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/time/app_clock.h"
#include "core/utils/time/date_format_context.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/project_client_sections.h"
#include "presentation/common/calendar/activity_completion_flow.h"
#include "presentation/common/calendar/activity_type_lookup.h"
#include "presentation/common/company/company_timezone_provider.h"
#include "presentation/common/schedule/activity_area_chips.h"
#include "presentation/common/schedule/activity_row_parts.h"
#include "presentation/common/schedule/schedule_date_line.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/press_and_hold.h"

#include "state/container.h"
#include "ui/buttons/checkbox.h"
#include "ui/buttons/icon_button.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kCompleteButtonSize = 28;

// Decides the right edge of the row: a closed activity gets a chevron and no button to complete
// it.
bool isClosed(const ScheduledActivity &activity)
{
    return activity.status == ScheduledActivityStatus::Completed
        || activity.status == ScheduledActivityStatus::Cancelled;
}

// The icon is painted once in the given colour, as a pixmap, while the label's colour goes through
// keepAccentText. The line has no parent until the caller adds it to a layout.
QWidget *scheduleIconLine(const QString &icon, const QColor &color, const QString &text)
{
    auto *line = new QWidget;
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.xs);
    auto *mark = new QLabel;
    mark->setPixmap(ui::icon(icon, color, 14).pixmap(14, 14));
    row->addWidget(mark);
    auto *label = new QLabel(text);
    label->setFont(ui::theme().font(ui::theme().text.bodySmall.withWeight(600)));
    keepAccentText(label, color);
    row->addWidget(label, 1);
    return line;
}

} // namespace

ScheduleActivityRow::ScheduleActivityRow(state::Scope &scope, ScheduledActivity activity,
    QString projectId, bool selectionMode, bool selected, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _activity(std::move(activity))
    , _projectId(std::move(projectId))
    , _selectionMode(selectionMode)
    , _selected(selected)
{
    setObjectName(u"scheduleActivityRow_"_s + _activity.id);
    setCursor(Qt::PointingHandCursor);
    auto *press = new PressAndHold(this);
    // In selection mode a tap asks for the opposite of the state given at construction.
    // `_selected` is not changed here, so the owner has to answer with a row in the new state, or
    // the next tap asks for the same again.
    connect(press, &PressAndHold::tapped, this, [this] {
        if (_selectionMode)
            emit selectionChanged(!_selected);
        else
            emit tapped();
    });
    connect(press, &PressAndHold::held, this, &ScheduleActivityRow::longPressed);
    const bool overdue = _activity.isOverdue(*scope.read(appClockProvider));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, ui::theme().spacing.xs + ui::theme().spacing.xxs, 0,
        ui::theme().spacing.xs + ui::theme().spacing.xxs);
    row->setSpacing(ui::theme().spacing.sm + ui::theme().spacing.xxs);
    if (_selectionMode) {
        auto *check = new ui::Checkbox;
        check->setObjectName(u"scheduleRowCheck"_s);
        check->setCheckState(_selected ? Qt::Checked : Qt::Unchecked);
        // The box reports its own new state, so tapping the row and clicking the box lead to the
        // same signal with the same meaning.
        connect(check, &ui::Checkbox::clicked, this,
            [this](bool checked) { emit selectionChanged(checked); });
        row->addWidget(check, 0, Qt::AlignTop);
    }
    row->addWidget(activityTypeBadge(scope.read(activityTypeLookupProvider), _activity, overdue), 0,
        Qt::AlignTop);
    row->addWidget(mainColumn(overdue), 1);
    row->addWidget(activityStatusPill(pageTexts(this), _activity, overdue), 0, Qt::AlignTop);
    row->addWidget(trailing(overdue), 0, Qt::AlignTop);
}

QWidget *ScheduleActivityRow::mainColumn(bool overdue)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *main = new QWidget;
    auto *column = new QVBoxLayout(main);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.xxs);

    auto *first = new QHBoxLayout;
    first->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    auto *type
        = new QLabel(activityTypeName(_scope.read(activityTypeLookupProvider), l10n, _activity));
    // showAsPast() finds the label by this name, so the two must change together.
    type->setObjectName(u"scheduleRowType"_s);
    QFont typeFont = theme.font(theme.text.bodyMedium.withWeight(500));
    const bool cancelled = _activity.status == ScheduledActivityStatus::Cancelled;
    typeFont.setStrikeOut(cancelled);
    type->setFont(typeFont);
    if (cancelled)
        keepAccentText(type, QColor::fromRgba(fixedcolors::kBrick));
    first->addWidget(type);
    if (_activity.phaseName && !_activity.phaseName->isEmpty()) {
        PillLabel *phase = schedulePill(
            *_activity.phaseName, [] { return ui::withAlpha(ui::theme().colors.primary, 0.12); },
            [] { return readableAccent(ui::theme().colors.primary); }, QMargins(6, 1, 6, 1));
        phase->setObjectName(u"scheduleRowPhase"_s);
        phase->setFont(theme.font(theme.text.labelSmall));
        first->addWidget(phase);
    }
    first->addStretch();
    column->addLayout(first);

    const auto settings = _scope.read(userSettingsProvider);
    const DateFormatContext context = DateFormatContext::fromSettings(
        settings.valueOrNull(), LocaleCode { l10n.languageCode(), l10n.countryCode() });
    if (_activity.scheduledDate) {
        auto *date = new QLabel(
            scheduleDateLine(_activity, context, _scope.read(appClockProvider)->now()));
        date->setObjectName(u"scheduleRowDate"_s);
        date->setFont(theme.font(theme.text.bodySmall.withWeight(overdue ? 600 : 400)));
        if (overdue)
            keepTextColor(date, [] { return ui::theme().colors.error; });
        else
            keepMutedText(date);
        column->addWidget(date);
    } else {
        // Carries the same object name as the dated label, so a lookup finds the date line in
        // either case.
        auto *undated = new QLabel(texts::noDateYet(l10n));
        undated->setObjectName(u"scheduleRowDate"_s);
        QFont italic = theme.font(theme.text.bodySmall);
        italic.setItalic(true);
        undated->setFont(italic);
        keepMutedText(undated);
        column->addWidget(undated);
    }

    const QString zone = _scope.read(companyTimezoneProvider);
    // Completion and cancellation are moments in time, so they are converted to the company's time
    // zone before formatting. The captures are references to locals, so this lambda must not
    // outlive the method.
    const auto inCompanyZone = [&context, &zone](const DateTime &moment) {
        return context.formatDateTime(
            TimezoneService::convertToTimezone(moment.toQDateTime(), zone));
    };
    // The check-out time stands in for a missing completion time: with no completedAt and a
    // check-out at 16:30 company time, the line shows 16:30. With neither, there is no line. The
    // status is tested as well, so an activity that is merely checked out gets none.
    const std::optional<DateTime> done
        = _activity.completedAt ? _activity.completedAt : _activity.checkedOutAt;
    if (_activity.status == ScheduledActivityStatus::Completed && done) {
        QWidget *line = scheduleIconLine(u"check_circle"_s, QColor::fromRgba(fixedcolors::kForest),
            texts::doneAtDateTime(l10n, inCompanyZone(*done)));
        line->setObjectName(u"scheduleRowDone"_s);
        column->addWidget(line);
    }
    if (cancelled && _activity.cancelledAt) {
        QWidget *line = scheduleIconLine(u"cancel"_s, QColor::fromRgba(fixedcolors::kBrick),
            texts::cancelled(l10n) + u" · "_s + inCompanyZone(*_activity.cancelledAt));
        line->setObjectName(u"scheduleRowCancelled"_s);
        column->addWidget(line);
    }
    // A reason is shown only for a cancelled activity, and one of spaces only is skipped so as not
    // to leave an empty line.
    if (cancelled && _activity.cancellationReason
        && !_activity.cancellationReason->trimmed().isEmpty()) {
        auto *reason = new QLabel(*_activity.cancellationReason);
        reason->setObjectName(u"scheduleRowReason"_s);
        reason->setWordWrap(true);
        // Caps the reason at two line spacings plus 2 pixels: a spacing of 16 gives 34, and longer
        // text is cut off.
        reason->setMaximumHeight(reason->fontMetrics().lineSpacing() * 2 + 2);
        QFont italic = theme.font(theme.text.bodySmall);
        italic.setItalic(true);
        reason->setFont(italic);
        keepMutedText(reason);
        column->addWidget(reason);
    }
    column->addWidget(new ActivityAreaChips(_scope, _projectId, _activity.areaIds, true, main));
    return main;
}

QWidget *ScheduleActivityRow::trailing(bool overdue)
{
    if (isClosed(_activity)) {
        auto *chevron = new QLabel;
        chevron->setPixmap(
            ui::icon(u"chevron_right"_s, ui::theme().colors.onSurfaceVariant, 20).pixmap(20, 20));
        return chevron;
    }
    auto *complete = new ui::IconButton(u"check_circle_outline"_s);
    complete->setObjectName(u"scheduleRowComplete"_s);
    complete->setFixedSize(kCompleteButtonSize, kCompleteButtonSize);
    complete->setContentColor(
        overdue ? ui::theme().colors.error : QColor::fromRgba(fixedcolors::kForest));
    complete->setToolTip(texts::markAsCompleted(pageTexts(this)));
    connect(complete, &ui::IconButton::clicked, this, [this] {
        // This lambda is itself a coroutine, and its captures live in the closure, not in the
        // coroutine frame. `this` is read before the first suspension and nothing after the
        // co_await touches the row; code added below the wait would have to guard against both
        // being gone.
        runForOwner(this, [this]() -> QCoro::Task<> {
            auto completing = runActivityCompletionFlow(_activity, this, _scope);
            co_await std::move(completing);
        });
    });
    return complete;
}

void ScheduleActivityRow::showAsPast()
{
    // Mutes only the type text; the date, pill and button keep their look.
    if (auto *type = findChild<QLabel *>(u"scheduleRowType"_s))
        keepMutedText(type);
}

void ScheduleActivityRow::contextMenuEvent(QContextMenuEvent *event)
{
    // A right click or the menu key gives the same signal as a long press. Accepting the event
    // keeps it from going on to the parent's context menu handling.
    event->accept();
    emit longPressed();
}
