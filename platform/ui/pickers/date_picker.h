#pragma once

#include "ui/dialog.h"
#include "ui/pickers/picker_texts.h"

#include <QDate>

#include <optional>

class QCalendarWidget;

namespace ui {

/// A dialog for choosing one date within optional limits.
class DatePicker : public Dialog {
    Q_OBJECT
public:
    DatePicker(const PickerTexts &texts, QDate initial, QWidget *parent = nullptr);

    void setRange(QDate first, QDate last);
    [[nodiscard]] QCalendarWidget *calendar() const { return _calendar; }
    [[nodiscard]] QDate selectedDate() const;

    /// Opens the picker and waits: the chosen date, or none when cancelled.
    static std::optional<QDate> pick(QWidget *parent, const PickerTexts &texts, QDate initial);

private:
    QCalendarWidget *_calendar;
};

} // namespace ui
