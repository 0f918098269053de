// Stands in for the application module: prints what the host handed over as one JSON line, and
// closes the window, unless asked with "--keep-window" to leave it open (with its id printed).

#include "host/host.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

QJsonArray rectJson(const QRect &rect)
{
    return { rect.x(), rect.y(), rect.width(), rect.height() };
}

} // namespace

int main(int argc, char **argv)
{
    return runHost(argc, argv, [](QStringList arguments, QMainWindow &window, plugins::Registry &) {
        const QJsonObject report {
            { u"arguments"_s, QJsonArray::fromStringList(arguments) },
            { u"title"_s, window.windowTitle() },
            { u"version"_s, QCoreApplication::applicationVersion() },
            { u"x"_s, window.x() },
            { u"y"_s, window.y() },
            { u"width"_s, window.width() },
            { u"height"_s, window.height() },
            { u"frame"_s, rectJson(window.frameGeometry()) },
            { u"screen"_s, rectJson(window.screen()->availableGeometry()) },
            { u"window"_s, QString::number(window.winId()) },
        };
        std::fputs(
            QJsonDocument(report).toJson(QJsonDocument::Compact).append('\n').constData(), stdout);
        std::fflush(stdout);
        if (!arguments.contains(u"--keep-window"_s))
            QTimer::singleShot(0, &window, &QWidget::close);
    });
}
