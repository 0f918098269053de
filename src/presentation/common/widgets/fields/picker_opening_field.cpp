/*
 * Turns left-button releases on the field or its line edit into `pickRequested`, unless the press
 * was on the suffix icon.
 */
#include "presentation/common/widgets/fields/picker_opening_field.h"

#include <QLineEdit>
#include <QMouseEvent>

PickerOpeningField::PickerOpeningField(const QString &label, QWidget *parent)
    : ui::TextField(label, parent)
{
    lineEdit()->setReadOnly(true);
    lineEdit()->setCursor(Qt::PointingHandCursor);
    lineEdit()->installEventFilter(this);
    installEventFilter(this);
    connect(this, &ui::FieldFrame::suffixIconClicked, this, [this] { _pressOnSuffixIcon = true; });
}

bool PickerOpeningField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != this && watched != lineEdit())
        return ui::TextField::eventFilter(watched, event);
    // The filter runs before the widget handles the press, so a `suffixIconClicked` raised by that
    // press sets the flag after this reset.
    if (event->type() == QEvent::MouseButtonPress)
        _pressOnSuffixIcon = false;
    if (event->type() != QEvent::MouseButtonRelease
        || static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
        return ui::TextField::eventFilter(watched, event);
    // Reads and clears the flag in one step, so it covers a single release.
    if (std::exchange(_pressOnSuffixIcon, false))
        return true;
    emit pickRequested();
    return true;
}
