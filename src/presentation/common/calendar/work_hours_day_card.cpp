/*
 * Draws the working hours of one day as a card: a switch and, while the day is on, four time
 * fields with any fault below them. The card does not change the day it was given. Each edit works
 * out a new `WorkDaySchedule` from `_args.day` and hands it to `_args.onChanged`. The fields, the
 * fault and the place of the copy button are all settled in the constructor from that same day.
 */
#include "presentation/common/calendar/work_hours_day_card.h"

#include "presentation/common/calendar/work_hours_time_field.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/calendar_settings.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/shared_view_invoice_field_work_texts.h"

#include "presentation/common/widgets/labels/theme_text.h"
#include "ui/buttons/button.h"
#include "ui/buttons/switch.h"
#include "ui/divider.h"
#include "ui/theme.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTime>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kDayCardRadius = 12;

QLabel *dayCardHelpLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(ui::theme().font(ui::theme().text.bodySmall));
    keepMutedText(label);
    label->setWordWrap(true);
    return label;
}

} // namespace

WorkHoursDayCard::WorkHoursDayCard(const AppLocalizations &l10n, Args args, QWidget *parent)
    : QFrame(parent)
    , _args(std::move(args))
    , _switch(new ui::Switch({}, this))
{
    // From here on only `_args` may be read, as `args` has been moved from.
    setObjectName(u"workHoursDayCard"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.md,
        ui::theme().spacing.lg, ui::theme().spacing.md);
    layout->setSpacing(0);

    auto *header = new QHBoxLayout;
    auto *name = new QLabel(_args.name, this);
    name->setFont(ui::theme().font(ui::theme().text.bodyMedium.withWeight(600)));
    // A fixed width, so the help text starts at the same place whatever the length of the day's
    // name.
    name->setFixedWidth(100);
    header->addWidget(name);
    // The help wraps in a narrow card, so that the switch stays in view.
    auto *help = dayCardHelpLabel(texts::whDayToggleHelper(l10n), this);
    help->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    header->addWidget(help, 1);
    header->addSpacing(ui::theme().spacing.sm);
    // Set before `toggled` is connected below, so showing the day's present state is not reported
    // as a change.
    _switch->setChecked(_args.day.enabled);
    // The visible name is a separate label, so the switch carries it for screen readers as well.
    _switch->setAccessibleName(_args.name);
    header->addWidget(_switch);
    layout->addLayout(header);
    // The button exists only when there is a handler to call. It is made here but placed later, as
    // it comes last in both the short and the full card.
    if (_args.onCopy) {
        auto *copy = new ui::Button(texts::copyToOtherDays(l10n), ui::Button::Variant::Text, this);
        copy->setObjectName(u"workHoursCopyDay"_s);
        copy->setIconName(u"content_copy"_s);
        connect(copy, &QAbstractButton::clicked, this, [this] { _args.onCopy(); });
        _copy = copy;
    }
    // `onChanged` is called without a check, unlike `onCopy`, so the arguments must bring one.
    connect(_switch, &QAbstractButton::toggled, this,
        [this](bool on) { _args.onChanged(switched(_args.day, on)); });
    // A day that is off ends here, with no time fields and no fault text.
    if (!_args.day.enabled) {
        if (_copy)
            layout->addWidget(_copy, 0, Qt::AlignRight);
        return;
    }

    layout->addSpacing(11);
    layout->addWidget(new ui::Divider(Qt::Horizontal, this));
    layout->addSpacing(ui::theme().spacing.md);
    const WorkDaySchedule &day = _args.day;
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(ui::theme().spacing.sm);
    grid->setVerticalSpacing(ui::theme().spacing.sm);
    // The change functions run long after the constructor, so they hold their own copy of the day.
    // Start and end cannot be cleared: an empty value leaves the time as it was.
    grid->addWidget(
        timeColumn(l10n, texts::startTime(l10n), texts::whStartTimeHelper(l10n), day.start, false,
            [day](const auto &value) {
                return day.copyWith([&](WorkDaySchedule &d) {
                    if (value)
                        d.start = value;
                });
            }),
        0, 0);
    grid->addWidget(
        timeColumn(l10n, texts::endTime(l10n), texts::whEndTimeHelper(l10n), day.end, false,
            [day](const auto &value) {
                return day.copyWith([&](WorkDaySchedule &d) {
                    if (value)
                        d.end = value;
                });
            }),
        0, 1);
    // The lunch times can be cleared, so an empty value is stored as it comes and removes the
    // time.
    grid->addWidget(timeColumn(l10n, texts::lunchStart(l10n), texts::whLunchStartHelper(l10n),
                        day.lunchStart, true,
                        [day](const auto &value) {
                            return day.copyWith([&](WorkDaySchedule &d) { d.lunchStart = value; });
                        }),
        1, 0);
    grid->addWidget(
        timeColumn(l10n, texts::lunchEnd(l10n), texts::whLunchEndHelper(l10n), day.lunchEnd, true,
            [day](const auto &value) {
                return day.copyWith([&](WorkDaySchedule &d) { d.lunchEnd = value; });
            }),
        1, 1);
    layout->addLayout(grid);
    if (const auto fault = faultOf(l10n, day)) {
        auto *message = new QLabel(*fault, this);
        message->setObjectName(u"workHoursDayFault"_s);
        // The text is shown literally, without being taken for markup.
        message->setTextFormat(Qt::PlainText);
        message->setWordWrap(true);
        message->setFont(ui::theme().font(ui::theme().text.bodySmall));
        // Given as a function rather than a colour, so it reads the theme at the time of the call.
        keepTextColor(message, [] { return ui::theme().colors.error; });
        layout->addSpacing(ui::theme().spacing.sm);
        layout->addWidget(message);
    }
    if (_copy)
        layout->addWidget(_copy, 0, Qt::AlignRight);
}

// Builds one field with its help below. `change` turns the picked time into a whole new day, so
// this method need not know which of the four times it edits.
QWidget *WorkHoursDayCard::timeColumn(const AppLocalizations &l10n, const QString &label,
    const QString &help, const std::optional<QString> &value, bool clearable,
    std::function<WorkDaySchedule(const std::optional<QString> &)> change)
{
    auto *column = new QWidget(this);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.xs);
    auto *field = new WorkHoursTimeField(l10n,
        { .label = label, .value = value, .clearable = clearable, .use12Hour = _args.use12Hour },
        column);
    // `change` is copied into the handler because the parameter ends with this call.
    connect(field, &WorkHoursTimeField::changed, this,
        [this, change](const std::optional<QString> &picked) { _args.onChanged(change(picked)); });
    // The constructor's calls fix the order: start, end, lunch start, lunch end.
    _times.append(field);
    layout->addWidget(field);
    layout->addWidget(dayCardHelpLabel(help, column));
    return column;
}

// Painted from the theme shown, so that the card follows a change to the dark theme or back.
void WorkHoursDayCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ui::theme().colors.outlineVariant, 1));
    painter.setBrush(ui::theme().colors.surfaceContainerLow);
    // A line one pixel wide is centred on its path. Half a pixel inwards, a card 300 wide is
    // outlined from 0.5 to 299.5, so the line fills whole pixels and is not cut at the edge.
    painter.drawRoundedRect(
        QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kDayCardRadius, kDayCardRadius);
}

// Gives the first fault found, the day's hours before the break, or none. A day that is off has no
// fault.
std::optional<QString> WorkHoursDayCard::faultOf(
    const AppLocalizations &l10n, const WorkDaySchedule &day)
{
    if (!day.enabled)
        return std::nullopt;
    // A missing time and one that cannot be parsed both become an invalid QTime.
    const auto timeOf = [](const std::optional<QString> &text) {
        const std::optional<QTime> time = text ? WorkHoursTimeField::parse(*text) : std::nullopt;
        return time.value_or(QTime());
    };
    const QTime start = timeOf(day.start);
    const QTime end = timeOf(day.end);
    // The hours are compared only when both can be read. With one missing, no fault is given for
    // them, and the break is checked only against itself.
    const bool timed = start.isValid() && end.isValid();
    // Equal times count as a fault, and so do hours past midnight, such as 22:00 to 06:00.
    if (timed && end <= start)
        return texts::workDayEndsBeforeItStarts(l10n);
    // A day without a break is in order; a single lunch time goes on to the check below and fails
    // it.
    if (!day.lunchStart && !day.lunchEnd)
        return std::nullopt;
    const QTime lunchStart = timeOf(day.lunchStart);
    const QTime lunchEnd = timeOf(day.lunchEnd);
    // The break may touch the edges of the day. For 08:00 to 18:00, a break from 08:00 to 09:00
    // passes, while 17:30 to 18:30 does not, nor does one from 12:00 to 12:00.
    if (!lunchStart.isValid() || !lunchEnd.isValid() || lunchEnd <= lunchStart
        || (timed && (lunchStart < start || lunchEnd > end)))
        return texts::workDayBreakOutsideTheDay(l10n);
    return std::nullopt;
}

WorkDaySchedule WorkHoursDayCard::switched(const WorkDaySchedule &day, bool on)
{
    // Switching off drops all four times, so switching on again starts from the default hours and
    // without a break.
    if (!on) {
        return day.copyWith([](WorkDaySchedule &d) {
            d.enabled = false;
            d.start.reset();
            d.end.reset();
            d.lunchStart.reset();
            d.lunchEnd.reset();
        });
    }
    // Only missing hours are filled in: a day with start 09:00 and no end becomes 09:00 to 18:00.
    // The lunch times are left alone.
    return day.copyWith([](WorkDaySchedule &d) {
        d.enabled = true;
        d.start = d.start.value_or(u"08:00"_s);
        d.end = d.end.value_or(u"18:00"_s);
    });
}
