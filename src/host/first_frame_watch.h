#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

class QLineEdit;
class QWidget;

/// Logs the time from process start to the main window's first frame: the first paint of the
/// window or of a widget in it. TORVANEL_REPORT_RESIDENT adds what is resident at that frame: the
/// program's code, the program, and the whole process.
///
/// When the environment names a field in TORVANEL_TYPE_INTO (an object name: a line edit, or a
/// widget holding one), the watch goes on after the first frame until that field is painted,
/// then gives it the focus as a click would and types a key into it, and logs the time at which
/// the key arrived in the field (with what is resident then): how long a user waits for a page
/// that takes their input.
///
/// When the environment names a label and its text in TORVANEL_AWAIT_LABEL ("<object
/// name>=<text>"), the watch goes on after the first frame until a label of that name is painted
/// showing that text, and logs the time (with what is resident then): how long a user waits for a
/// page that shows its data, such as the dashboard's figures after a signed-in start.
///
/// When the environment sets TORVANEL_QUIT_AFTER_FIRST_FRAME, the watch then closes the window
/// and ends the run, before anything queued behind that moment: after the first frame, after
/// the key when a field is named, or once the label shows its text. Benchmarks and headless
/// smoke runs use this to measure start-up.
class FirstFrameWatch : public QObject {
    Q_OBJECT

public:
    FirstFrameWatch(QWidget &window, QElapsedTimer sinceStart);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onFirstFrame();
    void typeInto(QLineEdit &field);
    void onKeyArrived();
    void onLabelShown();
    void finish();

    QWidget &_window;
    QElapsedTimer _sinceStart;
    QString _field;
    QString _label;
    QString _labelText;
    bool _seen = false;
    QPointer<QLineEdit> _typedInto;
};
