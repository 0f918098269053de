#pragma once

#include "presentation/features/layout/shop/countertop_sheet_dialog.h"

#include <QWidget>

namespace state {
class Container;
}

// Opens the countertop sheet dialog; hidden while the drawing has no countertop piece.
class CountertopSheetButton : public QWidget {
    Q_OBJECT
public:
    CountertopSheetButton(
        state::Container &scope, CountertopSheetInputs inputs, QWidget *parent = nullptr);

    void setDocument(layout::LayoutDocument doc);
    /// Off: the button stays hidden whatever the drawing holds (a narrow bar offers the sheet
    /// from its menu instead).
    void setOffered(bool offered);

private:
    void follow();

    state::Container &_scope;
    CountertopSheetInputs _inputs;
    bool _offered = true;
    ui::Button *_button;
};
