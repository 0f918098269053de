#pragma once

#include "ui/dialog.h"
#include "ui/picker_texts.h"

#include <QTime>

#include <optional>

class QSpinBox;

namespace ui {

/// A dialog for choosing a time of day (hours and minutes, 24-hour clock), typed or stepped
/// with the arrow keys.
class TimePicker : public Dialog {
    Q_OBJECT
public:
    TimePicker(const PickerTexts &texts, QTime initial, QWidget *parent = nullptr);

    [[nodiscard]] QSpinBox *hourBox() const { return _hours; }
    [[nodiscard]] QSpinBox *minuteBox() const { return _minutes; }
    [[nodiscard]] QTime selectedTime() const;

    static std::optional<QTime> pick(QWidget *parent, const PickerTexts &texts, QTime initial);

private:
    QSpinBox *_hours;
    QSpinBox *_minutes;
};

} // namespace ui
