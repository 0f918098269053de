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

private:
    void follow();

    state::Container &_scope;
    CountertopSheetInputs _inputs;
    ui::Button *_button;
};
