/*
 * Builds a date range from clicks on one calendar and paints it there. Each click goes to
 * pickDate, which updates _start and _end and then calls highlight to repaint the days and set the
 * confirm button. _shownStart and _shownEnd remember the painted days, so that the next highlight
 * can clear them.
 */
#include "ui/pickers/date_range_picker.h"

#include "ui/buttons/button.h"
#include "ui/pickers/calendar_style.h"
#include "ui/theme.h"

#include <QCalendarWidget>
#include <QTextCharFormat>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ui {

DateRangePicker::DateRangePicker(
    const PickerTexts &texts, std::optional<Range> initial, QWidget *parent)
    : Dialog(texts.title, parent)
    , _calendar(new QCalendarWidget)
{
    _calendar->setObjectName(u"dateRangeCalendar"_s);
    // A dialog is a window of its own, which takes the default locale, not the page's: the
    // month and the weekdays are named in the page's language.
    if (parent)
        _calendar->setLocale(parent->locale());
    styleCalendar(_calendar);
    _calendar->setMinimumSize(320, 280);
    contentLayout()->addWidget(_calendar);
    addAction(texts.cancel, ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"pickerCancel"_s);
    _confirm = addAction(texts.confirm, ActionRole::Primary, QDialog::Accepted);
    _confirm->setObjectName(u"pickerConfirm"_s);
    if (initial) {
        _start = initial->first;
        _end = initial->second;
        _calendar->setSelectedDate(_start);
    }
    connect(_calendar, &QCalendarWidget::clicked, this, &DateRangePicker::pickDate);
    // Needed without an initial range too, as it disables confirm until both ends are set. It uses
    // _confirm, so it must come after the buttons.
    highlight();
}

void DateRangePicker::pickDate(QDate date)
{
    // With no start yet, or a complete range, the click begins anew: after 10 to 15, a click on 12
    // leaves just the start 12.
    if (!_start.isValid() || _end.isValid()) {
        _start = date;
        _end = {};
    } else if (date < _start) {
        // The old start moves to _end before it is overwritten: start 10, then a click on 7, gives
        // 7 to 10.
        _end = _start;
        _start = date;
    } else {
        // A click on the start itself also lands here and makes a range of one day.
        _end = date;
    }
    highlight();
}

std::optional<DateRangePicker::Range> DateRangePicker::selectedRange() const
{
    if (!_start.isValid() || !_end.isValid())
        return std::nullopt;
    return Range { _start, _end };
}

void DateRangePicker::highlight()
{
    // An empty format drops the day's own colours. This comes before the new painting, or days
    // outside the new range would stay coloured.
    if (_shownStart.isValid()) {
        for (QDate d = _shownStart; d <= _shownEnd; d = d.addDays(1))
            _calendar->setDateTextFormat(d, {});
    }
    const Theme &t = theme();
    QTextCharFormat inside;
    inside.setBackground(t.colors.secondaryContainer);
    inside.setForeground(t.colors.onSecondaryContainer);
    QTextCharFormat end;
    end.setBackground(t.colors.primary);
    end.setForeground(t.colors.onPrimary);
    _shownStart = _start;
    // While the end is open, the span is the start day alone, painted as an end.
    _shownEnd = _end.isValid() ? _end : _start;
    if (_shownStart.isValid()) {
        for (QDate d = _shownStart; d <= _shownEnd; d = d.addDays(1))
            _calendar->setDateTextFormat(d, d == _start || d == _end ? end : inside);
    }
    _confirm->setEnabled(selectedRange().has_value());
}

std::optional<DateRangePicker::Range> DateRangePicker::pick(
    QWidget *parent, const PickerTexts &texts, std::optional<Range> initial)
{
    DateRangePicker picker(texts, initial, parent);
    if (picker.exec() != QDialog::Accepted)
        return std::nullopt;
    return picker.selectedRange();
}

} // namespace ui
