#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QPainter;

/// The colour and the emoji a live-feed event is shown with, by its type.
struct BackofficeEventStyle {
    QColor color;
    QString emoji;
};

/// The style of the event type as written; a type not listed gets the grey bell.
[[nodiscard]] BackofficeEventStyle backofficeEventStyle(const QString &type);

/// A box filled with a light wash of a colour and ringed with a stronger one: the ground of the
/// back office's tiles.
struct TintedDecoration {
    QColor fill;
    QColor border;
    qreal radius = 0;

    void paint(QPainter &painter, const QRectF &box) const;
};

/// The colour at 10 % on a border of it at 30 %, corners of 12 on the theme's radius scale.
[[nodiscard]] TintedDecoration backofficeTintedDecoration(const QColor &color);

/// The icon in the colour on a small rounded wash of it.
[[nodiscard]] QWidget *backofficeIconChip(
    const QString &icon, const QColor &color, int size = 16, QWidget *parent = nullptr);

/// A tile painted on the tinted decoration of its colour; its layout holds the content.
class TintedTile : public QWidget {
    Q_OBJECT
public:
    explicit TintedTile(const QColor &color, QWidget *parent = nullptr);

    [[nodiscard]] const QColor &color() const { return _color; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor _color;
};
