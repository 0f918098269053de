#pragma once

#include <QElapsedTimer>
#include <QObject>

class QWidget;

/// Logs the time from process start to the main window's first frame: the first paint of the
/// window or of a widget in it. When the environment sets TORVANEL_QUIT_AFTER_FIRST_FRAME, it then
/// closes the window, which ends the run: benchmarks and headless smoke runs use this to measure
/// start-up. TORVANEL_REPORT_RESIDENT adds what is resident at that frame: the program's code,
/// the program, and the whole process.
class FirstFrameWatch : public QObject {
    Q_OBJECT

public:
    FirstFrameWatch(QWidget &window, QElapsedTimer sinceStart);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onFirstFrame();

    QWidget &_window;
    QElapsedTimer _sinceStart;
    bool _seen = false;
};
