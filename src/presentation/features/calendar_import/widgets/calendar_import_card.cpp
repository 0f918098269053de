/*
 * Builds the editing card for one appointment and writes every change straight into the shared
 * entry, so there is no save step and nothing to collect afterwards. Text fields are bound through
 * pointers to members, and the date and times go through modal pickers that then rebuild their
 * row. Widgets get their starting value before their signals are connected, so building the card
 * neither alters the entry nor calls back into the owner. Ticking and removing are passed on
 * through the two actions, which must both be set.
 */
#include "presentation/features/calendar_import/widgets/calendar_import_card.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/calendar_scheduling.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/calendar/forms/activity_form_parts.h"
#include "presentation/common/calendar/forms/schedule_template_plan.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/checkbox.h"
#include "ui/buttons/icon_button.h"
#include "ui/dropdown.h"
#include "ui/pickers/date_picker.h"
#include "ui/pickers/picker_texts.h"
#include "ui/pickers/time_picker.h"
#include "ui/text_area.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Pairs the value stored in the entry with the label shown for it.
struct ImportType {
    const char *value;
    const char *label;
};

// Order matters: it is the order of the dropdown, and topLine() falls back to the last item for a
// type it does not find.
constexpr ImportType kImportTypes[] = { { "template", "Template" },
    { "measurement", "Measurement" }, { "fabrication", "Fabrication" }, { "layout", "Layout" },
    { "install", "Install" }, { "invoice", "Invoice" }, { "repair", "Repair" },
    { "delivery", "Delivery" }, { "pickup", "Pickup" }, { "removal", "Removal" },
    { "inspection", "Inspection" }, { "estimate", "Estimate" }, { "appointment", "Appointment" } };

} // namespace

CalendarImportCard::CalendarImportCard(std::shared_ptr<CalendarImportEntry> entry, Actions actions,
    std::function<QDate()> today, QWidget *parent)
    : QWidget(parent)
    , _entry(std::move(entry))
    , _actions(std::move(actions))
    , _today(std::move(today))
{
    setObjectName(u"calendarImportCard"_s);
    // A QWidget subclass needs this attribute before it paints a background or border from a style
    // sheet.
    setAttribute(Qt::WA_StyledBackground);
    // The selector names this object, so the border is not inherited by the widgets inside the
    // card.
    setStyleSheet(u"#calendarImportCard { border: 1px solid %1; border-radius: 12px; }"_s.arg(
        ui::theme().colors.outlineVariant.name()));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(ui::theme().spacing.md, ui::theme().spacing.sm,
        ui::theme().spacing.md, ui::theme().spacing.md);
    column->addWidget(topLine());
    // Kept so that refreshWhen() can find the row and swap it.
    _when = whenLine();
    column->addWidget(_when);
    auto *client = new QHBoxLayout;
    client->addWidget(textField(u"importClient"_s, u"Client"_s, &CalendarImportEntry::clientName,
                          [this] {
                              // The link belongs to the name that was read. Once the text is
                              // edited, the id could point to a different client than the one
                              // shown, so it is dropped with its mark. Typing the old name again
                              // does not bring it back.
                              _entry->clientId.reset();
                              _clientMark->hide();
                          }),
        1);
    // Created after the text field whose callback uses it; that works because the callback cannot
    // run before the user edits the field.
    _clientMark = linkedMark(u"Linked to an existing client"_s, _entry->clientId.has_value());
    client->addWidget(_clientMark);
    column->addLayout(client);
    column->addWidget(textField(u"importAddress"_s, u"Address"_s, &CalendarImportEntry::address));
    auto *place = new QHBoxLayout;
    place->addWidget(textField(u"importCity"_s, u"City"_s, &CalendarImportEntry::city), 2);
    place->addWidget(textField(u"importState"_s, u"State"_s, &CalendarImportEntry::state), 1);
    column->addLayout(place);
    auto *assignee = new QHBoxLayout;
    assignee->addWidget(
        textField(u"importAssignee"_s, u"Assigned to"_s, &CalendarImportEntry::assigneeName,
            [this] {
                // Same rule as for the client: an edited name no longer stands for the team member
                // it was matched to.
                _entry->assignedTo.reset();
                _assigneeMark->hide();
            }),
        1);
    _assigneeMark
        = linkedMark(u"Assigned to an existing team member"_s, _entry->assignedTo.has_value());
    assignee->addWidget(_assigneeMark);
    column->addLayout(assignee);
    column->addWidget(textField(u"importNotes"_s, u"Notes"_s, &CalendarImportEntry::notes, {}, 2));
    // Read-only context, built from whichever parts are present. Job number 12 with account Oak
    // gives "Job #12 · Oak"; with neither, no line is added.
    QStringList job;
    if (_entry->jobNumber)
        job.append(u"Job #"_s + *_entry->jobNumber);
    if (_entry->accountName)
        job.append(*_entry->accountName);
    if (!job.isEmpty()) {
        auto *line = new QLabel(job.join(u" · "_s), this);
        keepMutedText(line);
        column->addWidget(line);
    }
}

QWidget *CalendarImportCard::topLine()
{
    auto *line = new QWidget(this);
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    auto *tick = new ui::Checkbox(QString(), line);
    tick->setObjectName(u"importSelected"_s);
    // Set before the connection below, because the owner's callback must not run while the review
    // is still being built.
    tick->setCheckState(_entry->selected ? Qt::Checked : Qt::Unchecked);
    connect(tick, &ui::Checkbox::checkStateChanged, this, [this](Qt::CheckState state) {
        _entry->selected = state != Qt::Unchecked;
        // The entry is updated first, since the owner counts the ticked entries in this call.
        _actions.onSelectionChanged();
    });
    row->addWidget(tick);
    auto *type = new ui::Dropdown(QString(), line);
    type->setObjectName(u"importType"_s);
    // A type the list does not know shows as the last, "Appointment", and is sent unchanged.
    int shown = int(std::size(kImportTypes)) - 1;
    for (int index = 0; index < int(std::size(kImportTypes)); ++index) {
        const ImportType &known = kImportTypes[index];
        // The label is what the user sees, the value travels as item data and is what goes into
        // the entry.
        type->addItem(QString::fromLatin1(known.label), QString::fromLatin1(known.value));
        if (_entry->type == QLatin1StringView(known.value))
            shown = index;
    }
    // Selecting before connecting is what keeps an unknown type intact. For a type "meeting" no
    // item matches, shown stays at 12, and the entry still says "meeting" until the user picks
    // another item.
    type->setCurrentIndex(shown);
    connect(type, &ui::Dropdown::currentIndexChanged, this,
        [this, type] { _entry->type = type->currentValue().toString(); });
    row->addWidget(type, 1);
    auto *remove = new ui::IconButton(u"close"_s, ui::IconButton::Variant::Standard, line);
    remove->setObjectName(u"importRemove"_s);
    remove->setToolTip(u"Remove"_s);
    connect(remove, &QAbstractButton::clicked, this, [this] { _actions.onRemove(); });
    row->addWidget(remove);
    return line;
}

QWidget *CalendarImportCard::pickField(const QString &name, const QString &label,
    const QString &icon, const QString &value, std::function<void()> onOpen)
{
    return activityFormSection(label, QString(), activityPickerBox(name, icon, value, onOpen));
}

// Shows the values as they are at this moment, with placeholders for absent ones. The boxes are
// not updated later; refreshWhen() builds a new row instead.
QWidget *CalendarImportCard::whenLine()
{
    auto *line = new QWidget(this);
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(pickField(u"importDate"_s, u"Date"_s, u"event"_s,
                       _entry->date.value_or(u"Set date"_s), [this] { pickDate(); }),
        1);
    row->addWidget(
        pickField(u"importStart"_s, u"Start"_s, u"schedule"_s, _entry->startTime.value_or(u"—"_s),
            [this] { pickTime(&CalendarImportEntry::startTime); }),
        1);
    row->addWidget(
        pickField(u"importEnd"_s, u"End"_s, u"schedule"_s, _entry->endTime.value_or(u"—"_s),
            [this] { pickTime(&CalendarImportEntry::endTime); }),
        1);
    return line;
}

// Puts a new row in the place of the old one. The old row is deleted later because the click that
// opened the picker came from inside it and is still being handled.
void CalendarImportCard::refreshWhen()
{
    QWidget *fresh = whenLine();
    layout()->replaceWidget(_when, fresh);
    _when->deleteLater();
    _when = fresh;
}

void CalendarImportCard::pickDate()
{
    const AppLocalizations l10n = pageTexts(this);
    // An absent or unreadable date gives an invalid QDate, and the picker then opens on the user's
    // today. The entry itself changes only when the picker is accepted.
    const QDate read = QDate::fromString(_entry->date.value_or(QString()), u"yyyy-MM-dd"_s);
    ui::DatePicker picker({ u"Date"_s, texts::confirm(l10n), texts::cancel(l10n) },
        read.isValid() ? read : _today(), this);
    picker.setObjectName(u"importDatePicker"_s);
    picker.setRange(QDate(2020, 1, 1), QDate(2035, 1, 1));
    if (picker.exec() != QDialog::Accepted)
        return;
    // Written in the same format it is read with above, so the next opening starts on the chosen
    // day.
    _entry->date = picker.selectedDate().toString(u"yyyy-MM-dd"_s);
    refreshWhen();
}

// Serves start and end alike. Cancelling leaves the time and the stored duration as they were.
void CalendarImportCard::pickTime(std::optional<QString> CalendarImportEntry::*time)
{
    const AppLocalizations l10n = pageTexts(this);
    const auto picked = ui::TimePicker::pick(this,
        { texts::selectTime(l10n), texts::confirm(l10n), texts::cancel(l10n) },
        templateStepTime((*_entry).*time));
    if (!picked)
        return;
    (*_entry).*time = picked->toString(u"HH:mm"_s);
    // The length now follows from the times.
    _entry->durationMinutes.reset();
    refreshWhen();
}

// Binds one text member of the entry to a field, which is a text area when more than one line is
// asked for. The optional callback runs after the new text is stored.
QWidget *CalendarImportCard::textField(const QString &name, const QString &label,
    QString CalendarImportEntry::*text, std::function<void()> onEdited, int lines)
{
    // Captured by value, because the connection outlives this call and its parameters.
    const auto written = [this, text, onEdited](const QString &value) {
        (*_entry).*text = value;
        if (onEdited)
            onEdited();
    };
    if (lines > 1) {
        auto *area = new ui::TextArea(label, lines, this);
        area->setObjectName(name);
        area->setText((*_entry).*text);
        connect(area, &ui::TextArea::textChanged, this, written);
        return area;
    }
    auto *field = new ui::TextField(label, this);
    field->setObjectName(name);
    // Filled before connecting: otherwise the first text would count as an edit and drop the
    // client or assignee link.
    field->setText((*_entry).*text);
    connect(field, &ui::TextField::textChanged, this, written);
    return field;
}

QWidget *CalendarImportCard::linkedMark(const QString &tooltip, bool linked)
{
    auto *mark = new IconView(u"link"_s, 18, ui::theme().colors.primary, this);
    mark->setToolTip(tooltip);
    // Created even when there is no link, so that the edit callbacks can hide it without a null
    // check.
    mark->setVisible(linked);
    return mark;
}
