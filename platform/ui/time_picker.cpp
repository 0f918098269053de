/*
 * Asks for a time of day in a dialog with one box for hours and one for minutes. `pick` builds the
 * dialog, waits for it to close and returns the time only if it was confirmed.
 */
#include "ui/time_picker.h"

#include "ui/button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ui {
namespace {

// Two digits always, as a clock shows them.
class ClockSpinBox final : public QSpinBox {
protected:
    QString textFromValue(int value) const override
    {
        // 7 shows as "07"; two-digit values stay as they are.
        return QString::number(value).rightJustified(2, u'0');
    }
};

QSpinBox *timeBox(int maximum, int value)
{
    const Theme &t = theme();
    auto *box = new ClockSpinBox;
    box->setRange(0, maximum);
    box->setValue(value);
    // Stepping up from the maximum returns to 0; the boxes are not linked, so minutes going from
    // 59 to 0 leave the hour alone.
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

// An invalid initial time starts the picker at 00:00, since its own hour and minute would be -1.
TimePicker::TimePicker(const PickerTexts &texts, QTime initial, QWidget *parent)
    : Dialog(texts.title, parent)
    , _hours(timeBox(23, initial.isValid() ? initial.hour() : 0))
    , _minutes(timeBox(59, initial.isValid() ? initial.minute() : 0))
{
    _hours->setObjectName(u"timePickerHours"_s);
    _minutes->setObjectName(u"timePickerMinutes"_s);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(_hours);
    auto *colon = new QLabel(u":"_s);
    colon->setFont(theme().font(theme().text.displayMedium));
    row->addWidget(colon);
    row->addWidget(_minutes);
    row->addStretch();
    contentLayout()->addLayout(row);
    addAction(texts.cancel, ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"pickerCancel"_s);
    addAction(texts.confirm, ActionRole::Primary, QDialog::Accepted)
        ->setObjectName(u"pickerConfirm"_s);
    _hours->setFocus(Qt::OtherFocusReason);
}

QTime TimePicker::selectedTime() const
{
    // The ranges 0 to 23 and 0 to 59 make this a valid time.
    return QTime(_hours->value(), _minutes->value());
}

std::optional<QTime> TimePicker::pick(QWidget *parent, const PickerTexts &texts, QTime initial)
{
    TimePicker picker(texts, initial, parent);
    // Cancelling gives no value, which keeps it distinct from a chosen midnight.
    if (picker.exec() != QDialog::Accepted)
        return std::nullopt;
    return picker.selectedTime();
}

} // namespace ui
