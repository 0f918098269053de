#pragma once

#include <QObject>

#include <functional>

class QWidget;

/// Calls back with the width of the window a widget sits in, when the widget is shown and each
/// time that window is resized.
class WindowWidthWatch : public QObject {
    Q_OBJECT
public:
    WindowWidthWatch(QWidget *widget, std::function<void(int width)> onWidth);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();

    QWidget *_widget;
    QWidget *_window = nullptr;
    std::function<void(int)> _onWidth;
};
