#pragma once

#include <QFrame>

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
    QVBoxLayout *_layout;
    bool _clickable = false;
    bool _pressed = false;
};

} // namespace ui
