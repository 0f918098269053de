#pragma once

#include "ui/dialog.h"

#include <optional>

namespace ui {
class TextField;
}

/// One length typed as on a tape measure. Save with a text that gives no positive length
/// closes it like Cancel.
class InchesDialog : public ui::Dialog {
    Q_OBJECT

public:
    InchesDialog(const QString &title, double startIn, QWidget *parent = nullptr);

    /// The length saved; nothing when cancelled or when the text gave no length.
    static std::optional<double> ask(QWidget *parent, const QString &title, double startIn);

    [[nodiscard]] ui::TextField *field() const { return _field; }
    [[nodiscard]] const std::optional<double> &lengthIn() const { return _lengthIn; }

private:
    void save();

    ui::TextField *_field;
    std::optional<double> _lengthIn;
};
