#pragma once

#include "ui/text_field.h"

/// A read-only field that shows a chosen value (a day, a time) and asks for its picker when it
/// is clicked with the left button, on its text or on its box. The owner opens the picker, in
/// answer to `pickRequested`; an owner that rebuilds the field in answer connects to it queued.
/// A press on the suffix icon is the icon's (`suffixIconClicked`) and asks for no picker.
class PickerOpeningField : public ui::TextField {
    Q_OBJECT
public:
    explicit PickerOpeningField(const QString &label = {}, QWidget *parent = nullptr);

signals:
    void pickRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool _pressOnSuffixIcon = false;
};
