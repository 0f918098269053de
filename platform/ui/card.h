#pragma once

#include <QColor>
#include <QFrame>

#include <optional>

class QVBoxLayout;

namespace ui {

/// A surface that groups content: filled, outlined (bordered) or elevated.
class Card : public QFrame {
    Q_OBJECT
public:
    enum class Variant { Outlined, Filled, Elevated };

    explicit Card(Variant variant = Variant::Outlined, QWidget *parent = nullptr);

    /// The layout that holds the card's content, with the theme's inner padding.
    [[nodiscard]] QVBoxLayout *contentLayout() const { return _layout; }
    [[nodiscard]] QColor containerColor() const;
    /// Makes the whole card a button: hover and press layers, and the clicked signal.
    void setClickable(bool clickable);
    /// Puts the strip across the top of the card, edge to edge above the padded content, on the
    /// fill colour within the card's top corners. The card takes the strip.
    void setHeaderStrip(QWidget *strip, const QColor &fill);
    [[nodiscard]] QWidget *headerStrip() const { return _strip; }
    /// Rounds this card's corners by the radius in place of the theme's.
    void setRadius(qreal radius);
    [[nodiscard]] qreal radius() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

private:
    Variant _variant;
    QVBoxLayout *_frame;
    QVBoxLayout *_layout;
    QWidget *_strip = nullptr;
    QColor _stripFill;
    std::optional<qreal> _radius;
    bool _clickable = false;
    bool _pressed = false;
};

} // namespace ui
