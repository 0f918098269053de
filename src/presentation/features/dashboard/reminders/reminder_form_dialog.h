#pragma once

#include "data/models/projects/deadline_reminder.h"
#include "l10n/app_localizations.h"

#include "ui/dialog.h"

#include <QDate>
#include <QTime>

#include <qcoro/qcorotask.h>

#include <optional>

struct ReminderUpdate;
namespace state {
class Container;
using Scope = Container;
} // namespace state
class PickerOpeningField;
namespace ui {
class Button;
class Chip;
class TextArea;
class TextField;
} // namespace ui

/// Edits a reminder's date and time, title, message and the channels that deliver it. It
/// closes accepted once the backend saved the change; a failure keeps what was typed.
class ReminderFormDialog : public ui::Dialog {
    Q_OBJECT
public:
    ReminderFormDialog(state::Scope &scope, const DeadlineReminder &reminder, QWidget *parent);

    /// The change as it would be sent now; none while the title or message is blank or no
    /// channel is on.
    [[nodiscard]] std::optional<ReminderUpdate> update() const;
    void setDate(QDate date);
    void setTime(std::optional<QTime> time);
    void save();

private:
    void buildFields();
    void pickDate();
    void pickTime();
    void setSaving(bool saving);

    state::Scope &_scope;
    QString _id;
    AppLocalizations _l10n;
    QDate _date;
    std::optional<QTime> _time;
    PickerOpeningField *_dateField;
    PickerOpeningField *_timeField;
    ui::TextField *_title;
    ui::TextArea *_message;
    QList<ui::Chip *> _channels;
    ui::Button *_cancel;
    ui::Button *_save;
    bool _saving = false;
};

/// The time a reminder carries as "HH:mm", read from its first two parts; none without one.
std::optional<QTime> reminderTimeOf(const std::optional<QString> &text);

/// Opens the dialog; true once the reminder was saved.
QCoro::Task<bool> showReminderFormDialog(
    QWidget *context, state::Scope &scope, DeadlineReminder reminder);
