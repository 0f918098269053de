#pragma once

#include "features/layout/domain/layout_document.h"

#include "ui/dialog.h"

#include <functional>
#include <optional>

class QLabel;

namespace ui {
class SegmentedButton;
class TextField;
} // namespace ui

/// What the opening dialog computes with: where an opening fits, and the drawing with it put
/// on the wall (or taken off it).
struct OpeningActions {
    std::function<double(const layout::WallOpening &)> freeOffset;
    std::function<layout::LayoutDocument(const layout::WallOpening &)> save;
    std::function<layout::LayoutDocument()> remove; // only for an opening that exists
};

/// A window or door of the wall: its type, where it starts, its size and its sill. A length
/// that does not read, or an opening that covers a cabinet, keeps the dialog open with why.
class OpeningDialog : public ui::Dialog {
    Q_OBJECT

public:
    OpeningDialog(std::optional<layout::WallOpening> opening, QString newId, OpeningActions actions,
        QWidget *parent = nullptr);

    /// The drawing the dialog closed with; nothing when it was cancelled.
    static std::optional<layout::LayoutDocument> ask(QWidget *parent,
        std::optional<layout::WallOpening> opening, QString newId, OpeningActions actions);

    [[nodiscard]] ui::TextField *field(int index) const { return _fields.at(index); }
    [[nodiscard]] ui::SegmentedButton *type() const { return _type; }
    [[nodiscard]] const std::optional<layout::LayoutDocument> &result() const { return _result; }

private:
    void fill(const layout::WallOpening &opening);
    void chooseType(const QString &type);
    void save();
    void showError(const QString &text);

    OpeningActions _actions;
    QString _id;
    QString _kind;
    ui::SegmentedButton *_type;
    QList<ui::TextField *> _fields;
    QLabel *_error;
    std::optional<layout::LayoutDocument> _result;
};
