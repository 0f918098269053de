/*
 * Lets the user edit a day, a start and a length, and hands them back through an awaitable bottom
 * sheet. The day and the start live in members, while the length lives in the two text fields and
 * is read from them whenever it is needed. Each change ends in refresh, which rewrites the
 * displayed texts from that state. The widget just emits saved or cancelled; showScheduleInfoSheet
 * turns these into closing the sheet and an answer for the waiting caller.
 */
#include "presentation/features/calendar/quick_view/schedule_info_sheet.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "presentation/common/calendar/calendar_date_text.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"
#include "presentation/common/widgets/dialogs/dialog_closed.h"
#include "presentation/common/widgets/fields/selector_row_parts.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/calendar/quick_view/schedule_field_button.h"

#include "ui/bottom_sheet.h"
#include "ui/buttons/button.h"
#include "ui/pickers/date_picker.h"
#include "ui/pickers/time_picker.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int kDurationFieldWidth = 88;
// These bounds limit the date picker alone; a day given to the constructor or to setDate is taken
// as it is.
const QDate kFirstPickableDay(2020, 1, 1);
const QDate kLastPickableDay(2100, 1, 1);

ui::TextField *durationField(const QString &suffix, int value)
{
    auto *field = new ui::TextField;
    field->setSuffixText(suffix);
    field->setFixedWidth(kDurationFieldWidth);
    QLineEdit *edit = field->lineEdit();
    edit->setAlignment(Qt::AlignCenter);
    edit->setInputMethodHints(Qt::ImhDigitsOnly);
    // The pattern keeps out signs and separators but accepts an empty field, which durationOf
    // counts as 0.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), edit));
    field->setText(QString::number(value));
    return field;
}

ui::PickerTexts scheduleInfoPickerTexts(const AppLocalizations &l10n, const QString &title)
{
    return { title, texts::confirm(l10n), texts::cancel(l10n) };
}

} // namespace

ScheduleInfoSheet::ScheduleInfoSheet(QDate date, std::optional<int> durationMinutes,
    const std::optional<QString> &scheduledTime, QWidget *parent)
    : QWidget(parent)
    , _date(date)
    , _start(scheduleinfo::parseStart(scheduledTime))
    , _dateField(nullptr)
    , _timeField(nullptr)
    , _hours(nullptr)
    , _minutes(nullptr)
    , _end(nullptr)
{
    setObjectName(u"scheduleInfoSheet"_s);
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(ui::theme().spacing.lg + ui::theme().spacing.xs,
        ui::theme().spacing.xs, ui::theme().spacing.lg + ui::theme().spacing.xs,
        ui::theme().spacing.lg);
    column->setSpacing(ui::theme().spacing.md);
    column->addWidget(rowText(
        texts::schedule(l10n), theme.text.titleMedium.withWeight(600), theme.colors.onSurface));

    auto *fields = new QHBoxLayout;
    fields->setSpacing(ui::theme().spacing.md);
    _dateField = new ScheduleFieldButton(u"event"_s, texts::date(l10n));
    _dateField->setObjectName(u"scheduleInfoDate"_s);
    _timeField = new ScheduleFieldButton(u"schedule"_s, texts::time(l10n));
    _timeField->setObjectName(u"scheduleInfoTime"_s);
    fields->addWidget(_dateField, 1);
    fields->addWidget(_timeField, 1);
    column->addLayout(fields);
    connect(_dateField, &QAbstractButton::clicked, this, &ScheduleInfoSheet::pickDate);
    connect(_timeField, &QAbstractButton::clicked, this, &ScheduleInfoSheet::pickTime);
    // Clearing the time means all day, not midnight: the start becomes none.
    connect(_timeField, &ScheduleFieldButton::cleared, this, [this] { setStart(std::nullopt); });

    column->addWidget(
        rowText(texts::duration(l10n), theme.text.labelLarge, theme.colors.onSurfaceVariant));
    // The length is split without clamping: 95 shows as 1 and 35, and a stored 5 shows as 0 and 5
    // although result() gives 15 for it.
    const int minutes = durationMinutes.value_or(scheduleinfo::kDefaultDuration);
    auto *duration = new QHBoxLayout;
    duration->setSpacing(ui::theme().spacing.sm);
    _hours = durationField(texts::hoursShort(l10n), minutes / 60);
    _hours->setObjectName(u"scheduleInfoHours"_s);
    _minutes = durationField(texts::minutesAbbr(l10n), minutes % 60);
    _minutes->setObjectName(u"scheduleInfoMinutes"_s);
    duration->addWidget(_hours);
    duration->addWidget(_minutes);
    _end = new QLabel;
    _end->setTextFormat(Qt::PlainText);
    _end->setFont(theme.font(theme.text.bodyMedium));
    keepMutedText(_end);
    _end->setObjectName(u"scheduleInfoEnds"_s);
    duration->addWidget(_end, 1);
    column->addLayout(duration);
    // Connected after _end is created, because refresh writes to it.
    connect(_hours, &ui::TextField::textChanged, this, &ScheduleInfoSheet::refresh);
    connect(_minutes, &ui::TextField::textChanged, this, &ScheduleInfoSheet::refresh);

    auto *actions = new QHBoxLayout;
    actions->setSpacing(ui::theme().spacing.md);
    auto *cancel = new ui::Button(texts::cancel(l10n), ui::Button::Variant::Outlined);
    cancel->setObjectName(u"scheduleInfoCancel"_s);
    auto *save = new ui::Button(texts::save(l10n));
    save->setObjectName(u"scheduleInfoSave"_s);
    for (ui::Button *button : { cancel, save }) {
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        actions->addWidget(button, 1);
    }
    column->addSpacing(ui::theme().spacing.xs);
    column->addLayout(actions);
    connect(cancel, &QAbstractButton::clicked, this, &ScheduleInfoSheet::cancelled);
    connect(save, &QAbstractButton::clicked, this, &ScheduleInfoSheet::saved);
    // The date, time and end texts are still empty here. This call needs both field buttons, both
    // duration fields and _end to exist, so it stays last.
    refresh();
}

// Can be called at any time, not just after Save. The start comes back in normal form, so a stored
// "09:30:00" is returned as "09:30" even when the user changed nothing.
ScheduleInfoResult ScheduleInfoSheet::result() const
{
    return { _date, _start ? std::optional(scheduleinfo::startText(*_start)) : std::nullopt,
        scheduleinfo::durationOf(_hours->text(), _minutes->text()) };
}

void ScheduleInfoSheet::setDate(QDate date)
{
    _date = date;
    refresh();
}

// The picker and the clear button both go through here, so the time text, the clear button and the
// end label stay in step with _start.
void ScheduleInfoSheet::setStart(std::optional<scheduleinfo::Start> start)
{
    _start = start;
    refresh();
}

void ScheduleInfoSheet::pickDate()
{
    const AppLocalizations l10n = pageTexts(this);
    QPointer<ScheduleInfoSheet> self = this;
    ui::DatePicker picker(scheduleInfoPickerTexts(l10n, texts::date(l10n)), _date, this);
    picker.setObjectName(u"scheduleInfoDatePicker"_s);
    picker.setRange(kFirstPickableDay, kLastPickableDay);
    // Any other way of closing the picker leaves the day as it was.
    if (picker.exec() == QDialog::Accepted && self)
        setDate(picker.selectedDate());
}

void ScheduleInfoSheet::pickTime()
{
    const AppLocalizations l10n = pageTexts(this);
    QPointer<ScheduleInfoSheet> self = this;
    // The picker opens at 8:00 when there is no start. The same fallback serves a start that is no
    // real time: "25:10" parses to hour 25, which makes an invalid QTime.
    const QTime shown = _start ? QTime(_start->hour, _start->minute) : QTime(8, 0);
    const std::optional<QTime> picked = ui::TimePicker::pick(this,
        scheduleInfoPickerTexts(l10n, texts::time(l10n)), shown.isValid() ? shown : QTime(8, 0));
    // The sheet may have been destroyed while the picker was open, so self is tested before a
    // member is touched.
    if (picked && self)
        setStart(scheduleinfo::Start { picked->hour(), picked->minute() });
}

// Writes to the date, time and end widgets but never to the duration fields, whose textChanged
// calls it; changing those here would make it call itself and disturb the user's typing.
void ScheduleInfoSheet::refresh()
{
    const AppLocalizations l10n = pageTexts(this);
    _dateField->setValue(calendarDateText(l10n, _date, u"yMMMMEEEEd"_s));
    _timeField->setValue(_start ? scheduleinfo::startText(*_start) : texts::allDay(l10n));
    _timeField->setClearable(_start.has_value());
    // The length is taken from result() so that the label shows the end that Save would give: with
    // a start of 10:00 and both fields empty it is 10:15, not 10:00.
    const std::optional<QString> end = scheduleinfo::endLabel(_start, result().durationMinutes);
    _end->setVisible(end.has_value());
    _end->setText(end ? texts::endsAtTime(l10n, *end) : QString());
}

QCoro::Task<std::optional<ScheduleInfoResult>> showScheduleInfoSheet(QWidget *context, QDate date,
    std::optional<int> durationMinutes, std::optional<QString> scheduledTime)
{
    // Without a widget there is no window to open over, so the answer is none at once. The context
    // is not used after the wait begins.
    if (!context)
        co_return std::nullopt;
    auto *content = new ScheduleInfoSheet(date, durationMinutes, scheduledTime);
    QPointer<ui::BottomSheet> sheet = AppBottomSheet::build(context->window(), content, 0, false);
    sheet->setObjectName(u"scheduleInfoBottomSheet"_s);
    // Shared by this coroutine and the saved handler, so the values do not depend on the content
    // widget still existing after the wait. It stays empty unless Save is pressed.
    auto answer = std::make_shared<std::optional<ScheduleInfoResult>>();
    // The values are copied before accept(), while the content and its fields are sure to be
    // there.
    QObject::connect(content, &ScheduleInfoSheet::saved, sheet, [sheet, content, answer] {
        *answer = content->result();
        sheet->accept();
    });
    QObject::connect(content, &ScheduleInfoSheet::cancelled, sheet, [sheet] { sheet->reject(); });
    sheet->open();
    co_await DialogClosed(sheet);
    co_return *answer;
}
