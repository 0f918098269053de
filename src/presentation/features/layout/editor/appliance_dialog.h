#pragma once

#include "features/layout/domain/layout_document.h"

#include "ui/dialog.h"

#include <functional>
#include <optional>
#include <utility>

class QLabel;

namespace ui {
class Chip;
class TextField;
} // namespace ui

/// Puts an appliance on the wall: (kind, width, depth) to the drawing with it, or nothing when it
/// finds no place.
using AddAppliance
    = std::function<std::optional<layout::LayoutDocument>(const QString &, double, double)>;

/// An appliance for the wall: its kind, one of the kind's sizes or a width typed in. A width that
/// does not read, or an appliance that fits nowhere, keeps the dialog open with why.
class ApplianceDialog : public ui::Dialog {
    Q_OBJECT

public:
    explicit ApplianceDialog(AddAppliance add, QWidget *parent = nullptr);

    /// The drawing the dialog closed with; nothing when it was cancelled.
    static std::optional<layout::LayoutDocument> ask(QWidget *parent, AddAppliance add);

    [[nodiscard]] const std::optional<layout::LayoutDocument> &result() const { return _result; }

private:
    void addKinds(const QString &title, bool bathroom);
    void chooseKind(const QString &kind);
    void showSizes();
    void showChoice();
    void add();
    void showError(const QString &text);

    AddAppliance _add;
    QString _kind;
    std::pair<double, double> _size;
    QList<ui::Chip *> _kindChips;
    QList<ui::Chip *> _sizeChips;
    QWidget *_sizes;
    ui::TextField *_customWidth;
    QLabel *_error;
    std::optional<layout::LayoutDocument> _result;
};
