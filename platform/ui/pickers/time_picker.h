#pragma once

#include "ui/dialog.h"
#include "ui/pickers/picker_texts.h"

#include <QTime>

#include <optional>

class QSpinBox;

namespace ui {

class Button;

/// A dialog for choosing a time of day (hours and minutes), typed or stepped with the arrow
/// keys; on the 12-hour clock (`alwaysUse24HourFormat` off) with an AM/PM button.
class TimePicker : public Dialog {
    Q_OBJECT
public:
    TimePicker(const PickerTexts &texts, QTime initial, QWidget *parent = nullptr);

    [[nodiscard]] QSpinBox *hourBox() const { return _hours; }
    [[nodiscard]] QSpinBox *minuteBox() const { return _minutes; }
    /// AM or PM; hidden on the 24-hour clock.
    [[nodiscard]] Button *periodButton() const { return _period; }
    [[nodiscard]] QTime selectedTime() const;

    static std::optional<QTime> pick(QWidget *parent, const PickerTexts &texts, QTime initial);

private:
    void showPeriod();

    QSpinBox *_hours;
    QSpinBox *_minutes;
    Button *_period;
};

} // namespace ui
