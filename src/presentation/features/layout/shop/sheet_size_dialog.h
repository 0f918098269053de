#pragma once

#include "features/layout/domain/cut_stock.h"
#include "ui/dialog.h"

#include "state/subscription.h"

#include <optional>

class HolderArea;
class QLineEdit;

namespace state {
class Container;
}

namespace ui {
class Button;
}

// The company's stock sheet: its length, width and saw kerf, typed in the user's unit and
// stored for every user of the company.
class SheetSizeDialog : public ui::Dialog {
    Q_OBJECT
public:
    SheetSizeDialog(state::Container &scope, QWidget *parent);

    // Opens the dialog over `parent` without waiting.
    static void ask(state::Container &scope, QWidget *parent);
    // A typed length in inches: millimetres for a user who reads metric; none when it is not a
    // size the sheet may take (a kerf may be 0, up to 1/2 in; a length or width up to 240 in).
    static std::optional<double> inches(const QString &text, bool kerf);

private:
    QWidget *fieldsOf(const layout::CutStock &stock);
    QLineEdit *field(const QString &key, const QString &label, double inches);
    void follow();
    void save(bool useDefault);

    state::Container &_scope;
    HolderArea *_area = nullptr;
    state::Subscription _stock;
    QLineEdit *_length = nullptr;
    QLineEdit *_width = nullptr;
    QLineEdit *_kerf = nullptr;
    ui::Button *_useDefault = nullptr;
    ui::Button *_save = nullptr;
    bool _saving = false;
};
