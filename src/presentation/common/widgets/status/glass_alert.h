#pragma once

#include "presentation/common/widgets/colors/alert_colors.h"

#include <QWidget>

#include <optional>

/// A tinted alert surface: the tone's fill, a one-pixel border, and the tone's foreground as the
/// text and icon colour of what it holds.
class GlassAlert : public QWidget {
    Q_OBJECT
public:
    /// The tone wins over the tint.
    GlassAlert(QWidget *child, const QColor &tint, std::optional<AlertTone> tone = std::nullopt,
        QMargins padding = QMargins(12, 12, 12, 12), qreal radius = 12, QWidget *parent = nullptr);

    /// The colour for text and icons on a surface of this tint.
    static QColor foreground(const QColor &tint);
    [[nodiscard]] AlertColors colors() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void applyForeground();

    QColor _tint;
    std::optional<AlertTone> _tone;
    qreal _radius;
};
