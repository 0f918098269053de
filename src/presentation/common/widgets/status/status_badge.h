#pragma once

#include "presentation/common/widgets/labels/laid_out_line.h"

#include <QColor>
#include <QFont>
#include <QSizeF>
#include <QString>
#include <QWidget>

namespace ui {
struct Theme;
}

enum class BadgeVariant { primary, success, warning, error, info, neutral };
enum class BadgeSize { small, medium, large };

struct StatusBadgeOptions {
    QString label;
    BadgeVariant variant = BadgeVariant::neutral;
    BadgeSize size = BadgeSize::small;
    QString icon;
    bool uppercase = false;
    QColor backgroundColor;
    QColor foregroundColor;
    QColor borderColor;
    QColor color;
};

/// The colours a badge paints: its background and the readable colour of its text and icon.
struct BadgeColors {
    QColor background;
    QColor foreground;
};

/// Background and foreground of a colour's tonal pair on a theme of this brightness.
[[nodiscard]] BadgeColors tonalPair(const QColor &color, bool dark);
/// The colours of a badge with these options on the theme.
[[nodiscard]] BadgeColors statusBadgeColors(
    const StatusBadgeOptions &options, const ui::Theme &theme);

/// The one coloured status pill of the system.
class StatusBadge : public QWidget {
    Q_OBJECT
public:
    explicit StatusBadge(StatusBadgeOptions options, QWidget *parent = nullptr);

    /// "ACTIVE" in the success colours, small.
    static StatusBadge *active(QWidget *parent = nullptr);

    [[nodiscard]] const StatusBadgeOptions &options() const { return _options; }
    /// The label, upper-cased when asked.
    [[nodiscard]] QString text() const;
    /// The label as painted at the present width: elided when a container gives less room than
    /// the badge asks for (the whole label is then the tooltip, unless the badge has its own).
    [[nodiscard]] QString shownText() const;
    /// The colours as painted on the theme in force.
    [[nodiscard]] BadgeColors colors() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void setLabel(const QString &label);
    void setColor(const QColor &color);
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    /// The label measured in the badge's font, and cut to the last width it was asked for.
    struct Measures {
        QFont font;
        QString text;
        QSizeF size;
        qreal elidedWidth = -1;
        QString elided;
    };

    [[nodiscard]] QRectF contentRect() const;
    /// The measures of the label as it stands, taken again only once its text or font changed.
    [[nodiscard]] Measures &measures() const;
    void updateElisionTooltip();

    StatusBadgeOptions _options;
    bool _tooltipIsLabel = false;
    mutable Measures _measures;
    LaidOutLine _line;
};
