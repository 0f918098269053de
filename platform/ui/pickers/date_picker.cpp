/*
 * Wraps a themed calendar in a dialog with a cancel and a confirm button. The calendar itself
 * holds the chosen date, so there is no second copy to keep in step. pick runs the dialog modally
 * and reads that date only after acceptance.
 */
#include "ui/pickers/date_picker.h"

#include "ui/buttons/button.h"
#include "ui/pickers/calendar_style.h"

#include <QCalendarWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ui {

DatePicker::DatePicker(const PickerTexts &texts, QDate initial, QWidget *parent)
    : Dialog(texts.title, parent)
    , _calendar(new QCalendarWidget)
{
    _calendar->setObjectName(u"datePickerCalendar"_s);
    // A dialog is a window of its own, which takes the default locale, not the page's: the
    // month and the weekdays are named in the page's language.
    if (parent)
        _calendar->setLocale(parent->locale());
    styleCalendar(_calendar);
    _calendar->setMinimumSize(320, 280);
    // Without a valid initial date the calendar keeps its own selection, which Qt starts at today.
    if (initial.isValid())
        _calendar->setSelectedDate(initial);
    contentLayout()->addWidget(_calendar);
    addAction(texts.cancel, ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"pickerCancel"_s);
    addAction(texts.confirm, ActionRole::Primary, QDialog::Accepted)
        ->setObjectName(u"pickerConfirm"_s);
    // A double click or Enter on a date accepts the dialog, as the confirm button does.
    connect(_calendar, &QCalendarWidget::activated, this, [this] { done(QDialog::Accepted); });
    _calendar->setFocus(Qt::OtherFocusReason);
}

void DatePicker::setRange(QDate first, QDate last)
{
    // Qt moves a selection outside the new limits to the nearer one.
    _calendar->setDateRange(first, last);
}

QDate DatePicker::selectedDate() const
{
    return _calendar->selectedDate();
}

std::optional<QDate> DatePicker::pick(QWidget *parent, const PickerTexts &texts, QDate initial)
{
    DatePicker picker(texts, initial, parent);
    if (picker.exec() != QDialog::Accepted)
        return std::nullopt;
    return picker.selectedDate();
}

} // namespace ui
