#pragma once

#include <QAbstractButton>

/// An action of the avatar picker sheet: the icon above its label, in the primary colour, or in
/// the error colour for a destructive action, on a faint tint of that colour.
class AvatarActionTile final : public QAbstractButton {
    Q_OBJECT
public:
    AvatarActionTile(
        const QString &icon, const QString &label, bool destructive, QWidget *parent = nullptr);

    static constexpr int kIconSize = 24;
    static constexpr int kLabelLines = 2;

    /// The label as drawn in `width`: at most two lines, the second cut with an ellipsis.
    [[nodiscard]] QStringList labelLines(int width) const;
    [[nodiscard]] QColor tint() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _icon;
    bool _destructive;
};
