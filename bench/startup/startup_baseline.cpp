// The least a Qt Widgets program does to show a window: an application, a main window and a
// label. It reports its first frame as the application does, so the two starts compare.

#include "host/first_frame_watch.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication application(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Torvanel")));
    window.resize(1280, 720);
    new FirstFrameWatch(window, sinceStart);
    window.show();
    return application.exec();
}
