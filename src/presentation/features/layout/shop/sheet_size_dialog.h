#pragma once

#include "ui/dialog.h"

#include <optional>

class QLineEdit;

namespace state {
class Container;
}

namespace ui {
class Button;
}

// The stock sheet the cutting plan uses: its length, width and saw kerf, in the shop's unit.
class SheetSizeDialog : public ui::Dialog {
    Q_OBJECT
public:
    SheetSizeDialog(state::Container &scope, QWidget *parent);

    // Opens the dialog over `parent` and waits until it closes.
    static void ask(state::Container &scope, QWidget *parent);
    // A typed length in inches: millimetres in a metric shop; none when it is not a size the
    // sheet may take (a kerf may be 0, up to 1/2 in; a length or width up to 240 in).
    static std::optional<double> inches(const QString &text, bool kerf);

private:
    QLineEdit *field(const QString &key, const QString &label, double inches);
    void follow();
    void save(bool useDefault);

    state::Container &_scope;
    QLineEdit *_length = nullptr;
    QLineEdit *_width = nullptr;
    QLineEdit *_kerf = nullptr;
    ui::Button *_save = nullptr;
};
