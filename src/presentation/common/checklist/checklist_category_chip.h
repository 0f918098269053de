#pragma once

#include "ui/buttons/state_button.h"

#include <QColor>
#include <QString>

/// A category's choice chip, compact and without a check mark: its icon, its label and, on the
/// project's current stage, a small dot. Chosen, it shows the label semi-bold in the category's
/// colour on a 12 % fill of it within a half-strength border; otherwise a muted label inside the
/// outline-variant border.
class ChecklistCategoryChip : public ui::StateButton {
    Q_OBJECT
public:
    ChecklistCategoryChip(const QString &label, const QString &icon, const QColor &accent,
        bool currentStage, QWidget *parent = nullptr);

    /// The category's colour as text shows it on the current theme.
    [[nodiscard]] QColor accent() const;
    [[nodiscard]] QColor labelColor() const;
    /// Where the current stage's dot is painted; empty when the chip has none.
    [[nodiscard]] QRectF dotArea() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QFont labelFont() const;

    QString _icon;
    QColor _accent;
    bool _currentStage;
};
