/*
 * Builds a modal dialog from two spin boxes and an AM/PM button. The hour box holds the hour of
 * the day, 0 to 23, on both clocks; the 12-hour form exists only in its text, and the button's
 * label is derived from its value. So the result is read straight from the two boxes, with no
 * conversion.
 */
#include "ui/pickers/time_picker.h"

#include "ui/buttons/button.h"
#include "ui/pickers/clock_format.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ui {
namespace {

// Two digits, as a clock shows them; an hour on the 12-hour clock shows 1 to 12 unpadded while
// the value stays the hour of the day, so that stepping past 11 turns the period.
class ClockSpinBox final : public QSpinBox {
public:
    explicit ClockSpinBox(bool twelveHour)
        : _twelveHour(twelveHour)
    { }

protected:
    QString textFromValue(int value) const override
    {
        // Midnight and noon both leave remainder 0 and show as 12: 0 gives "12", 13 gives "1", 23
        // gives "11".
        if (_twelveHour)
            return QString::number(value % 12 == 0 ? 12 : value % 12);
        return QString::number(value).rightJustified(2, u'0');
    }

    int valueFromText(const QString &text) const override
    {
        const int typed = text.toInt();
        if (!_twelveHour)
            return typed;
        // Typed text carries no period, so the half of the day comes from the value held before
        // the edit. At 15, typing 4 gives 4 + 12 = 16, and typing 12 gives 0 + 12 = 12, which is
        // noon; in the morning 12 gives 0.
        return typed % 12 + (value() >= 12 ? 12 : 0);
    }

private:
    bool _twelveHour;
};

QSpinBox *timeBox(int maximum, int value, bool twelveHour = false)
{
    const Theme &t = theme();
    auto *box = new ClockSpinBox(twelveHour);
    box->setRange(0, maximum);
    box->setValue(value);
    // Stepping past either end comes round, 59 to 0, without carrying into the other box.
    box->setWrapping(true);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    box->setAlignment(Qt::AlignCenter);
    box->setFont(t.font(t.text.displayMedium));
    box->setFixedSize(96, 80);
    box->setStyleSheet(u"QSpinBox { background: %1; color: %2; border-radius: 8px; border: none; }"
                       "QSpinBox:focus { background: %3; color: %4; border: 2px solid %5; }"_s.arg(
                           t.colors.surfaceContainerHighest.name(), t.colors.onSurface.name(),
                           t.colors.primaryContainer.name(), t.colors.onPrimaryContainer.name(),
                           t.colors.primary.name()));
    return box;
}

} // namespace

// An invalid initial time starts the dialog at 00:00. The clock format is read here, so an open
// dialog keeps the hour format it was built with.
TimePicker::TimePicker(const PickerTexts &texts, QTime initial, QWidget *parent)
    : Dialog(texts.title, parent)
    , _hours(timeBox(23, initial.isValid() ? initial.hour() : 0, !alwaysUse24HourFormat()))
    , _minutes(timeBox(59, initial.isValid() ? initial.minute() : 0))
    , _period(new Button({}, Button::Variant::Text))
{
    _hours->setObjectName(u"timePickerHours"_s);
    _minutes->setObjectName(u"timePickerMinutes"_s);
    _period->setObjectName(u"timePickerPeriod"_s);
    // The hour was set before the signal below is connected, so the first label has to be written
    // by hand.
    showPeriod();
    connect(_hours, &QSpinBox::valueChanged, this, &TimePicker::showPeriod);
    // Moves the hour by half a day, 9 to 21 and 21 back to 9; the label follows through
    // valueChanged.
    connect(
        _period, &Button::clicked, this, [this] { _hours->setValue((_hours->value() + 12) % 24); });
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(_hours);
    auto *colon = new QLabel(u":"_s);
    colon->setFont(theme().font(theme().text.displayMedium));
    row->addWidget(colon);
    row->addWidget(_minutes);
    row->addWidget(_period);
    row->addStretch();
    contentLayout()->addLayout(row);
    // Done after the row has joined the dialog's layout, because showing a widget that has no
    // parent opens it as a window of its own.
    _period->setVisible(!alwaysUse24HourFormat());
    addAction(texts.cancel, ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"pickerCancel"_s);
    addAction(texts.confirm, ActionRole::Primary, QDialog::Accepted)
        ->setObjectName(u"pickerConfirm"_s);
    _hours->setFocus(Qt::OtherFocusReason);
}

void TimePicker::showPeriod()
{
    _period->setText(_hours->value() < 12 ? u"AM"_s : u"PM"_s);
}

QTime TimePicker::selectedTime() const
{
    return QTime(_hours->value(), _minutes->value());
}

// Blocks in exec() until the dialog closes. Every result but Accepted gives an empty optional, so
// midnight can't be mistaken for a cancelled choice.
std::optional<QTime> TimePicker::pick(QWidget *parent, const PickerTexts &texts, QTime initial)
{
    TimePicker picker(texts, initial, parent);
    if (picker.exec() != QDialog::Accepted)
        return std::nullopt;
    return picker.selectedTime();
}

} // namespace ui
