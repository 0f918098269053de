#pragma once

#include "ui/dialog.h"
#include "ui/pickers/picker_texts.h"

#include <QDate>

#include <optional>
#include <utility>

class QCalendarWidget;

namespace ui {

class Button;

/// A dialog for choosing a range of dates: the first click picks the start, the second the
/// end (an earlier second date swaps them); a third starts over.
class DateRangePicker : public Dialog {
    Q_OBJECT
public:
    using Range = std::pair<QDate, QDate>;

    DateRangePicker(
        const PickerTexts &texts, std::optional<Range> initial, QWidget *parent = nullptr);

    [[nodiscard]] QCalendarWidget *calendar() const { return _calendar; }
    /// The range chosen so far, once both ends are set.
    [[nodiscard]] std::optional<Range> selectedRange() const;
    /// Records a click on a date (what the calendar reports).
    void pickDate(QDate date);

    static std::optional<Range> pick(
        QWidget *parent, const PickerTexts &texts, std::optional<Range> initial);

private:
    void highlight();

    QCalendarWidget *_calendar;
    Button *_confirm;
    QDate _start;
    QDate _end;
    QDate _shownStart;
    QDate _shownEnd;
};

} // namespace ui
