#pragma once

#include <QWidget>

/// The slide-in drawer of the shell: a scrim over the whole shell and a panel at its left edge.
/// A click on the scrim or Escape closes it. A child widget of the shell, not a window.
class ShellDrawerLayer : public QWidget {
    Q_OBJECT

public:
    /// Takes ownership of `content`.
    ShellDrawerLayer(QWidget *content, QWidget *parent);

    void open();
    void close();
    [[nodiscard]] bool isOpen() const { return isVisible(); }
    [[nodiscard]] QWidget *content() const { return _content; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fitParent();

    QWidget *_panel;
    QWidget *_content;
};
