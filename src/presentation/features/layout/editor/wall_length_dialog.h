#pragma once

#include "ui/dialog.h"

#include <optional>

namespace ui {
class TextField;
}

/// What the wall dialog was closed with: a length in inches, the wall's removal, or nothing.
struct WallDialogAnswer {
    std::optional<double> lengthIn;
    bool remove = false;
};

/// The length of a new or existing wall, typed as on a tape measure; a text that gives no
/// positive length keeps the dialog open with the reason under the field.
class WallLengthDialog : public ui::Dialog {
    Q_OBJECT

public:
    /// `lengthIn` is the wall's length when it exists; none for a new wall.
    WallLengthDialog(std::optional<double> lengthIn, QWidget *parent = nullptr);

    /// Runs the dialog; nothing when it was cancelled.
    static WallDialogAnswer ask(QWidget *parent, std::optional<double> lengthIn);

    [[nodiscard]] ui::TextField *field() const { return _field; }
    [[nodiscard]] const WallDialogAnswer &answer() const { return _answer; }

private:
    void accept() override;

    ui::TextField *_field;
    WallDialogAnswer _answer;
};
