#include "presentation/features/calendar/activity_detail/activity_time_card.h"

#include "core/providers/shared_state_providers.h"
#include "core/services/os_permissions_provider.h"
#include "core/services/position_source.h"
#include "core/services/position_source_provider.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/time/app_clock.h"
#include "core/utils/time/clock_preference.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/quote_page_project_form.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "presentation/common/calendar/activity_actions_notifier.h"
#include "presentation/common/calendar/activity_check_out.h"
#include "presentation/common/calendar/run_activity_action.h"
#include "presentation/common/company/company_timezone_provider.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/maps/consented_position.h"
#include "presentation/common/timers/activity_timer_text.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/info_banner.h"
#include "presentation/features/calendar/activity_detail/time_card_rules.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTimeZone>
#include <QTimer>

#include <QVBoxLayout>
#include <nlohmann/json.hpp>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

QColor toneColour(TimeCardTone tone)
{
    switch (tone) {
    case TimeCardTone::Success:
        return QColor::fromRgba(fixedcolors::kForest);
    case TimeCardTone::Warning:
        return QColor::fromRgba(fixedcolors::kUmber);
    case TimeCardTone::Error:
        return QColor::fromRgba(fixedcolors::kBrick);
    // The information blue and the attention amber in the shades that read as text on a light
    // card (the plain ones stay below 4.5:1 on white).
    case TimeCardTone::Info:
        return QColor::fromRgba(fixedcolors::kBlue700);
    case TimeCardTone::Attention:
        return QColor::fromRgba(fixedcolors::kUmber);
    case TimeCardTone::Neutral:
        break;
    }
    return QColor::fromRgba(fixedcolors::kGrey600);
}

using Status = ScheduledActivityStatus;

bool tracksFieldSteps(const ScheduledActivity &activity)
{
    return activity.status == Status::InProgress || activity.status == Status::Scheduled
        || activity.status == Status::Confirmed || activity.checkedInAt.has_value();
}

} // namespace

ActivityTimeCard::ActivityTimeCard(
    state::Container &scope, ScheduledActivity activity, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _activity(std::move(activity))
    , _page(parent)
{
    setObjectName(u"activityTimeCard"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, ui::theme().spacing.sm, 0, 0);
    auto *status = new QLabel;
    status->setObjectName(u"activityTimeStatus"_s);
    status->setFont(ui::theme().font(ui::theme().text.titleSmall));
    // The card's title; where the job stands is the badge's.
    status->setText(texts::workingTime(l10n));
    layout->addWidget(status);
    // A cancelled job is over wherever the crew was: its clock stands and no step is offered.
    const bool cancelled = _activity.status == Status::Cancelled;
    const bool onSite = _activity.checkedInAt && !_activity.checkedOutAt && !cancelled;
    if (cancelled || _activity.checkedOutAt) {
        // Nothing more to do in the field.
    } else if (onSite && _activity.status != Status::InProgress) {
        // On site before the job was started: the start is the page's bottom bar's.
        auto *ready = new InfoBanner({ .message = texts::tapStartJobBelow(l10n),
            .title = texts::readyToStartJob(l10n),
            .type = InfoBannerType::info });
        ready->setObjectName(u"activityReadyToStart"_s);
        layout->addWidget(ready);
    } else if (onSite && _activity.pausedAt) {
        addStep(
            texts::quoteFollowUpsResume(l10n), u"play_arrow"_s, u"fieldResume"_s,
            [this] { return resumeNow(); }, texts::jobResumed(l10n));
        // The job is resumed before the crew checks out.
        addStep(texts::doCheckout(l10n), u"logout"_s, u"fieldCheckOut"_s, [this] {
            return checkOutNow();
        })->setEnabled(false);
    } else if (onSite) {
        addStep(
            texts::pauseJob(l10n), u"pause"_s, u"fieldPause"_s, [this] { return pauseNow(); },
            texts::jobPaused(l10n));
        addStep(texts::doCheckout(l10n), u"logout"_s, u"fieldCheckOut"_s,
            [this] { return checkOutNow(); });
    } else if (_activity.travelStartedAt && !_activity.arrivedAt) {
        addStep(
            texts::arrivedHere(l10n), u"place"_s, u"fieldCheckIn"_s,
            [this] { return checkInNow(); }, texts::checkInSuccess(l10n));
    } else if (_activity.crewTravels()) {
        addStep(
            texts::startTravel(l10n), u"directions_car"_s, u"fieldStartTravel"_s,
            [this] { return startTravelNow(); }, texts::travelStarted(l10n));
        addStep(
            texts::alreadyAtLocation(l10n), u"place"_s, u"fieldCheckIn"_s,
            [this] { return checkInNow(); }, texts::checkInSuccess(l10n));
    } else {
        addStep(
            texts::startWork(l10n), u"play_arrow"_s, u"fieldCheckIn"_s,
            [this] { return checkInNow(); }, texts::checkInSuccess(l10n));
    }
    addTimeline(l10n, onSite);
    if (_activity.checkedInAt) {
        _clock = new QLabel;
        _clock->setObjectName(u"activityWorkedTime"_s);
        _clock->setFont(ui::theme().font(ui::theme().text.headlineSmall));
        layout->insertWidget(2, _clock);
        tick();
        // While paused too: the clock stands, the pause banner counts on.
        if (onSite) {
            _ticks = new QTimer(this);
            _ticks->setObjectName(u"activityWorkedTimeTicks"_s);
            _ticks->setTimerType(Qt::PreciseTimer);
            connect(_ticks, &QTimer::timeout, this, &ActivityTimeCard::tick);
            _ticks->start(untilNextWholeSecond(*_scope.read(appClockProvider)));
        }
    }
}

ui::Button *ActivityTimeCard::addStep(const QString &label, const QString &icon,
    const QString &name, std::function<QCoro::Task<>()> step, QString done)
{
    auto *button = new ui::Button(label, ui::Button::Variant::Tonal);
    button->setObjectName(name);
    button->setIconName(icon);
    connect(button, &ui::Button::clicked, this, [this, button, step, done] {
        button->setEnabled(false);
        QPointer<ui::Button> pressed(button);
        // Run for the page, which stays: a reply that rebuilds the cards while the step is on its
        // way deletes this card, and the outcome must still be told.
        const QPointer<QWidget> owner(_page ? _page.data() : this);
        state::Container *scope = &_scope;
        runAction(owner, step,
            { .done =
                    [owner, scope, id = _activity.id, pressed, done] {
                        if (pressed)
                            pressed->setEnabled(true);
                        if (!done.isEmpty())
                            showFieldStepOutcome(owner, *scope, id, done);
                    },
                .failed =
                    [pressed](std::exception_ptr) {
                        if (pressed)
                            pressed->setEnabled(true);
                    } });
    });
    layout()->addWidget(button);
    return button;
}

void ActivityTimeCard::addTimeline(const AppLocalizations &l10n, bool onSite)
{
    auto *column = static_cast<QVBoxLayout *>(layout());
    const TimeCardBadge badge = timeCardBadge(l10n, _activity);
    auto *pill = new QLabel(badge.text);
    pill->setObjectName(u"activityTimeBadge"_s);
    pill->setTextFormat(Qt::PlainText);
    keepAccentText(pill, toneColour(badge.tone));
    column->insertWidget(1, pill, 0, Qt::AlignLeft);
    int at = 2;
    if (onSite && _activity.pausedAt) {
        _pauseBanner = new QLabel;
        _pauseBanner->setObjectName(u"activityPauseBanner"_s);
        _pauseBanner->setTextFormat(Qt::PlainText);
        _pauseBanner->setWordWrap(true);
        keepAccentText(_pauseBanner, toneColour(TimeCardTone::Warning));
        column->insertWidget(at++, _pauseBanner);
    }
    const QTimeZone zone(_scope.read(companyTimezoneProvider).toUtf8());
    for (const TimeCardRow &row :
        timeCardRows(l10n, _activity, zone.isValid() ? zone : QTimeZone::systemTimeZone())) {
        auto *line = new QLabel(row.label + u"  "_s + row.value
            + (row.below.isEmpty() ? QString() : u"\n"_s + row.below));
        line->setObjectName(row.name);
        line->setTextFormat(Qt::PlainText);
        keepAccentText(line, toneColour(row.tone));
        column->insertWidget(at++, line);
    }
    if (const auto comparison = timeCardComparison(l10n, _activity)) {
        auto *line = new QLabel(comparison->text
            + (comparison->difference.isEmpty() ? QString() : u" "_s + comparison->difference));
        line->setObjectName(u"activityTimeComparison"_s);
        line->setTextFormat(Qt::PlainText);
        keepAccentText(line, toneColour(comparison->tone));
        column->insertWidget(at, line);
    }
}

void ActivityTimeCard::tick()
{
    const auto clock = _scope.read(appClockProvider);
    // On the same whole seconds as the floating timer of the activity.
    if (_ticks && _ticks->isActive())
        _ticks->setInterval(untilNextWholeSecond(*clock));
    // A cancelled job's time ends when it was cancelled.
    const ManualClock cancelledAt(
        _activity.cancelledAt ? _activity.cancelledAt->toQDateTime() : QDateTime());
    const bool stopped = _activity.status == Status::Cancelled && _activity.cancelledAt;
    const std::chrono::seconds worked = _activity.workedDuration(stopped ? cancelledAt : *clock);
    _clock->setText(formatActivityClock(worked));
    // Past the plan the clock turns to the error colour; while paused it stands in the warning's.
    const bool overtime
        = _activity.durationMinutes && worked.count() / 60 > *_activity.durationMinutes;
    keepAccentText(_clock,
        toneColour(_activity.pausedAt && !_activity.checkedOutAt ? TimeCardTone::Warning
                : overtime                                       ? TimeCardTone::Error
                                                                 : TimeCardTone::Success));
    if (_pauseBanner && _activity.pausedAt) {
        const AppLocalizations l10n = pageTexts(_page);
        const QTimeZone zone(_scope.read(companyTimezoneProvider).toUtf8());
        const QDateTime paused = _activity.pausedAt->toQDateTime();
        const QTime since
            = paused.toTimeZone(zone.isValid() ? zone : QTimeZone::systemTimeZone()).time();
        _pauseBanner->setText(texts::jobPaused(l10n) + u"\n"_s + texts::pausedSince(l10n) + u' '
            + ClockPreference::fromParts(since.hour(), since.minute()) + u" · "_s
            + timeCardSeconds(paused.secsTo(clock->now())));
    }
}

QCoro::Task<> ActivityTimeCard::startTravelNow()
{
    const auto actions = _scope.notifier(activityActionsProvider);
    co_await actions->startTravel(_activity.id);
}

QCoro::Task<> ActivityTimeCard::checkInNow()
{
    // The check-in is the tap's: its moment is taken now and it shows as made at once; it
    // carries where the crew is, a fresh fix of at most 12 s (never the last place the device
    // knew, which may be hours old), or no place when none comes.
    const auto permissions = _scope.read(osPermissionsProvider);
    const auto positions = _scope.read(positionSourceProvider);
    const auto clock = _scope.read(appClockProvider);
    const auto locate = [permissions, positions, clock]() -> QCoro::Task<nlohmann::ordered_json> {
        const std::optional<PositionFix> position
            = co_await consentedPosition(permissions, positions, clock);
        nlohmann::ordered_json fields = nlohmann::ordered_json::object();
        if (position) {
            fields["latitude"] = position->latitude;
            fields["longitude"] = position->longitude;
        }
        co_return fields;
    };
    const auto actions = _scope.notifier(activityActionsProvider);
    co_await actions->checkInWhereFound(_activity.id, locate);
}

QCoro::Task<> ActivityTimeCard::pauseNow()
{
    const auto actions = _scope.notifier(activityActionsProvider);
    co_await actions->pauseActivity(_activity.id);
}

QCoro::Task<> ActivityTimeCard::resumeNow()
{
    const auto actions = _scope.notifier(activityActionsProvider);
    co_await actions->resumeActivity(_activity.id);
}

QCoro::Task<> ActivityTimeCard::checkOutNow()
{
    // The card is rebuilt once the check-out refreshes the activity; what follows runs on the
    // page, which stays.
    QPointer<QWidget> page = _page;
    state::Container &scope = _scope;
    const ScheduledActivity activity = _activity;
    // The check-out is the tap's, whatever the position and the sign-off take after it.
    const DateTime madeAt = DateTime::fromQDateTime(scope.read(appClockProvider)->now());
    const std::optional<PositionFix> position = co_await bestEffortPosition();
    if (!page)
        co_return;
    const std::optional<double> latitude
        = position ? std::optional(position->latitude) : std::nullopt;
    const std::optional<double> longitude
        = position ? std::optional(position->longitude) : std::nullopt;
    co_await runActivityCheckOut(page, scope, activity, latitude, longitude, madeAt);
}

QCoro::Task<std::optional<PositionFix>> ActivityTimeCard::bestEffortPosition()
{
    // Only with the user's agreement, as the location sharing asks it; never a prompt here.
    co_return co_await consentedPosition(_scope.read(osPermissionsProvider),
        _scope.read(positionSourceProvider), _scope.read(appClockProvider));
}

QWidget *activityTimeCard(state::Container &scope, QWidget *page, const ScheduledActivity &activity)
{
    if (!tracksFieldSteps(activity))
        return nullptr;
    return new ActivityTimeCard(scope, activity, page);
}
