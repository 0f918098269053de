#pragma once

#include "ui/buttons/button.h"

namespace ui {
class CircularProgress;
}

/// A section's filled Save button with its save icon, which a small spinning ring takes the
/// place of while the section's changes are being saved.
class SavingButton : public ui::Button {
    Q_OBJECT
public:
    explicit SavingButton(const QString &text, QWidget *parent = nullptr);

    /// While saving the ring stands in for the icon and the button takes no presses.
    void setSaving(bool saving);

private:
    ui::CircularProgress *_progress;
};
