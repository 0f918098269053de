#pragma once

#include "features/layout/domain/quote_draft.h"

#include "ui/dialog.h"

#include <qcoro/qcorotask.h>

#include <optional>

namespace ui {
class TextField;
}

/// Asks a description and a price for an extra line of a catalog quote (a countertop, say).
class ExtraLineDialog : public ui::Dialog {
    Q_OBJECT
public:
    explicit ExtraLineDialog(QWidget *parent);

    /// Opens the dialog over `context`; the new line, none when dismissed.
    static QCoro::Task<std::optional<layout::DraftCustom>> ask(QWidget *context);

    /// The line typed, none while the description is blank or the price no number.
    [[nodiscard]] std::optional<layout::DraftCustom> line() const;

private:
    ui::TextField *_name;
    ui::TextField *_price;
};
