#pragma once

#include <QWidget>

/// A page over the whole window of the widget that opens it, following the window's size and
/// gone once closed.
class FullWindowPage : public QWidget {
    Q_OBJECT
public:
    explicit FullWindowPage(QWidget *window);

    /// Shows the page over its window and gives it the focus.
    void present();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
