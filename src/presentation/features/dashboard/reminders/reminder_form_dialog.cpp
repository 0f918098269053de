/*
 * Edits a reminder in a dialog and sends the result through the reminders manager. The constructor
 * builds the fields first and then fills them; setDate() and setTime() keep the picked values and
 * their displayed text together. save() reports missing input, takes the change from update() and
 * runs it asynchronously, with setSaving() blocking a second save, the pickers and dismissal until
 * it ends. Success closes the dialog as accepted, and failure unlocks it with the input intact.
 * showReminderFormDialog() wraps all this into one awaitable answer.
 */
#include "presentation/features/dashboard/reminders/reminder_form_dialog.h"

#include "core/utils/icu_text.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/pipeline_project_page.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/common/widgets/fields/picker_opening_field.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/dashboard/reminders/reminders_manager.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/pickers/date_picker.h"
#include "ui/pickers/time_picker.h"
#include "ui/text_area.h"
#include "ui/text_field.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Days from the user's today to the last date the picker offers.
constexpr int kReminderDaysAhead = 365;
// Stored channel names by chip position. Chip i in _channels stands for entry i here, so this list
// and the one in buildFields() must change together.
const QStringList kReminderChannelOrder { u"push"_s, u"email"_s, u"in_app"_s };

ui::PickerTexts reminderPickerTexts(const AppLocalizations &l10n)
{
    return { texts::dateAndTime(l10n), texts::confirm(l10n), texts::cancel(l10n) };
}

QLabel *reminderSectionLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setWeight(QFont::DemiBold);
    label->setFont(font);
    return label;
}

} // namespace

// "14:30:00" gives 14:30, since later parts are ignored. "25:00" fails the range check, and "9"
// has no minutes, so both give none.
std::optional<QTime> reminderTimeOf(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    const QStringList parts = text->split(u':');
    bool hourOk = false;
    bool minuteOk = false;
    // value() returns an empty string for a missing part instead of failing, and toInt() then
    // reports it through the flag. The flags are needed because a failed conversion yields 0,
    // which would pass as midnight.
    const int hour = parts.value(0).toInt(&hourOk);
    const int minute = parts.value(1).toInt(&minuteOk);
    const QTime time(hour, minute);
    if (!hourOk || !minuteOk || !time.isValid())
        return std::nullopt;
    return time;
}

ReminderFormDialog::ReminderFormDialog(
    state::Scope &scope, const DeadlineReminder &reminder, QWidget *parent)
    : ui::Dialog(texts::editReminder(AppLocalizations::of(parent)), parent)
    , _scope(scope)
    , _id(reminder.id)
    , _l10n(AppLocalizations::of(parent))
    , _date(reminder.remindDate.toQDateTime().toLocalTime().date())
    , _time(reminderTimeOf(reminder.remindTime))
    , _dateField(new PickerOpeningField)
    , _timeField(new PickerOpeningField)
    , _title(new ui::TextField)
    , _message(new ui::TextArea({}, 3))
    , _cancel(addAction(texts::cancel(_l10n), ActionRole::Secondary))
    , _save(addAction(texts::update(_l10n), ActionRole::Primary))
{
    setObjectName(u"reminderFormDialog"_s);
    setIconName(u"edit_notifications"_s);
    // Creates the channel chips, so it must run before the loop below sets their checked states.
    buildFields();
    _title->setText(reminder.title);
    _message->setText(reminder.message);
    for (qsizetype i = 0; i < _channels.size(); ++i)
        _channels[i]->setChecked(reminder.channels.contains(kReminderChannelOrder[i]));
    _cancel->setObjectName(u"reminderFormCancel"_s);
    _save->setObjectName(u"reminderFormSave"_s);
    _save->setIconName(u"save"_s);
    connect(_cancel, &ui::Button::clicked, this, [this] { done(QDialog::Rejected); });
    connect(_save, &ui::Button::clicked, this, &ReminderFormDialog::save);
    // The initialiser list set only the members; these two calls also write the field texts.
    setDate(_date);
    setTime(_time);
}

void ReminderFormDialog::buildFields()
{
    auto *content = new QWidget(this);
    const QWidget *window = parentWidget() ? parentWidget()->window() : nullptr;
    // A window 600 pixels wide or more gets the wide form, while 599 or no parent at all gets the
    // 420 minimum.
    content->setMinimumWidth(window && window->width() >= 600 ? 520 : 420);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(reminderSectionLabel(texts::dateAndTime(_l10n), content));
    auto *when = new QHBoxLayout;
    _dateField->setObjectName(u"reminderDateField"_s);
    _dateField->setPrefixIcon(u"calendar_today"_s);
    _timeField->setObjectName(u"reminderTimeField"_s);
    _timeField->setPrefixIcon(u"schedule"_s);
    connect(_dateField, &PickerOpeningField::pickRequested, this, &ReminderFormDialog::pickDate);
    connect(_timeField, &PickerOpeningField::pickRequested, this, &ReminderFormDialog::pickTime);
    when->addWidget(_dateField, 2);
    when->addWidget(_timeField, 1);
    column->addLayout(when);
    column->addWidget(reminderSectionLabel(texts::title(_l10n), content));
    _title->setObjectName(u"reminderTitleField"_s);
    _title->setHint(texts::reminderTitleHint(_l10n));
    column->addWidget(_title);
    column->addWidget(reminderSectionLabel(texts::message(_l10n), content));
    _message->setObjectName(u"reminderMessageField"_s);
    _message->setHint(texts::reminderDescriptionHint(_l10n));
    column->addWidget(_message);
    column->addWidget(reminderSectionLabel(texts::notifyBy(_l10n), content));
    auto *channels = new QHBoxLayout;
    // Same order as kReminderChannelOrder: push, email, in-app.
    const QList<std::pair<QString, QString>> looks { { texts::notifPushShort(_l10n),
                                                         u"notifications"_s },
        { u"Email"_s, u"email"_s }, { texts::inAppNotification(_l10n), u"phonelink_setup"_s } };
    for (const auto &[label, icon] : looks) {
        auto *chip = new ui::Chip(label, ui::Chip::Kind::Filter, content);
        chip->setIconName(icon);
        chip->setCheckable(true);
        // The size is read before the append, so the names count from 0 and agree with the chip's
        // index.
        chip->setObjectName(u"reminderChannel"_s + QString::number(_channels.size()));
        _channels.append(chip);
        channels->addWidget(chip);
    }
    channels->addStretch();
    column->addLayout(channels);
    contentLayout()->addWidget(content);
}

void ReminderFormDialog::pickDate()
{
    // setSaving() leaves the two picker fields enabled, so a pick during a save is turned away
    // here.
    if (_saving)
        return;
    // The range starts at the user's today, taken from the scope's clock settings, and both ends
    // can be picked.
    const QDate today = userToday(_scope);
    ui::DatePicker picker(reminderPickerTexts(_l10n), _date, this);
    picker.setRange(today, today.addDays(kReminderDaysAhead));
    if (picker.exec() == QDialog::Accepted)
        setDate(picker.selectedDate());
}

void ReminderFormDialog::pickTime()
{
    if (_saving)
        return;
    // Without a time the picker opens at 09:00. Cancelling it returns nothing and leaves the
    // present time, or its absence, as it was.
    if (const auto time
        = ui::TimePicker::pick(this, reminderPickerTexts(_l10n), _time.value_or(QTime(9, 0))))
        setTime(*time);
}

void ReminderFormDialog::setDate(QDate date)
{
    _date = date;
    // Formatted at noon, away from clock changes at the edges of the day, so the text names the
    // same date.
    _dateField->setText(
        icutext::formatSkeleton(_l10n.languageCode(), u"yMd"_s, QDateTime(date, QTime(12, 0))));
}

void ReminderFormDialog::setTime(std::optional<QTime> time)
{
    _time = time;
    _timeField->setText(
        time ? QLocale(_l10n.languageCode()).toString(*time, QLocale::ShortFormat) : u"--:--"_s);
}

// Reads the form without changing it. Trimming serves only the blank check; the title and message
// are returned as typed, outer spaces included.
std::optional<ReminderUpdate> ReminderFormDialog::update() const
{
    QStringList channels;
    for (qsizetype i = 0; i < _channels.size(); ++i) {
        if (_channels[i]->isChecked())
            channels.append(kReminderChannelOrder[i]);
    }
    if (_title->text().trimmed().isEmpty() || _message->text().trimmed().isEmpty()
        || channels.isEmpty())
        return std::nullopt;
    // The date travels as local midnight, matching the constructor's conversion to local time. The
    // time of day goes separately in remindTime, as 9:05 becomes "09:05".
    const QDateTime day(_date, QTime(0, 0));
    return ReminderUpdate {
        .id = _id,
        .title = _title->text(),
        .message = _message->text(),
        .remindDate = DateTime::fromMicrosecondsSinceEpoch(day.toMSecsSinceEpoch() * 1000, false),
        .remindTime = _time ? std::optional(_time->toString(u"HH:mm"_s)) : std::nullopt,
        .channels = channels,
    };
}

void ReminderFormDialog::save()
{
    const bool titleBlank = _title->text().trimmed().isEmpty();
    const bool messageBlank = _message->text().trimmed().isEmpty();
    // Both errors are set on every attempt, so a corrected field loses its message and two blank
    // fields are marked at once.
    _title->setErrorText(titleBlank ? texts::reminderTitleRequired(_l10n) : QString());
    _message->setErrorText(messageBlank ? texts::reminderMessageRequired(_l10n) : QString());
    if (titleBlank || messageBlank || _saving)
        return;
    const std::optional<ReminderUpdate> change = update();
    // Blank texts have returned above, so no change here means that no channel is checked.
    if (!change) {
        SnackBarHelper::showWarning(this, texts::selectNotificationChannel(pageTexts(this)));
        return;
    }
    setSaving(true);
    const auto reminders = _scope.notifier(remindersManagerProvider);
    // The task owns copies of the change and the notifier handle, as it can still be running after
    // save() has returned.
    runAction(this, [reminders, change = *change] { return reminders->update(change); },
        { .done =
                [this] {
                    // Ends the saving state first, making the dialog dismissible again before
                    // done() closes it.
                    setSaving(false);
                    // The parent and the message are fetched before closing, so the lines after
                    // done() need nothing from the dialog. The notice appears on the parent
                    // because the dialog is no longer on screen.
                    QWidget *shown = parentWidget();
                    const QString message = texts::reminderUpdated(_l10n);
                    done(QDialog::Accepted);
                    SnackBarHelper::showSuccess(shown, message);
                },
            .failed = [this](std::exception_ptr) { setSaving(false); } });
}

// The single switch for the saving state. Every path that sets it to true must reach false again,
// or the dialog stays locked.
void ReminderFormDialog::setSaving(bool saving)
{
    _saving = saving;
    setDismissible(!saving);
    _cancel->setEnabled(!saving);
    _save->setEnabled(!saving);
    _save->setIconName(saving ? u"hourglass_top"_s : u"save"_s);
}

// Takes the reminder by value so that the coroutine's frame owns it; the scope is a reference and
// must outlive the dialog.
QCoro::Task<bool> showReminderFormDialog(
    QWidget *context, state::Scope &scope, DeadlineReminder reminder)
{
    if (!context)
        co_return false;
    // The pointer clears itself if the dialog is destroyed, for instance together with its parent.
    QPointer<ReminderFormDialog> dialog = new ReminderFormDialog(scope, reminder, context);
    auto answering = answerOf<bool>(dialog.data(), finishedAccepted);
    co_return co_await std::move(answering);
}
