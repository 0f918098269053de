#pragma once

#include "features/layout/domain/kitchen_templates.h"

#include "ui/dialog.h"

#include <QList>

#include <optional>

namespace ui {
class TextField;
}

/// The wall lengths of a kitchen template before it is drawn, typed as on a tape measure.
class TemplateLengthsDialog : public ui::Dialog {
    Q_OBJECT

public:
    TemplateLengthsDialog(layout::KitchenTemplate shape, QWidget *parent = nullptr);

    /// The lengths in inches, or nothing when the dialog was cancelled.
    static std::optional<QList<double>> ask(QWidget *parent, layout::KitchenTemplate shape);

    [[nodiscard]] const QList<ui::TextField *> &fields() const { return _fields; }
    [[nodiscard]] const QList<double> &lengths() const { return _lengths; }

private:
    void accept() override;

    QList<ui::TextField *> _fields;
    QList<double> _lengths;
};
