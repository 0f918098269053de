// The main of every test program: a QApplication on the offscreen platform, then GoogleTest.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtPlugin>

#include <gtest/gtest.h>

// The pictures left in the render folder are written at the fastest compression
// (render_picture_writer.cpp).
Q_IMPORT_PLUGIN(RenderPicturePlugin)

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // No test reaches a public service: the ones the application asks in the background answer
    // from a port on this machine where nothing listens, unless a test gives its own server.
    for (const char *service :
        { "TORVANEL_GEOCODER_ORIGIN", "TORVANEL_VIACEP_ORIGIN", "TORVANEL_ZIPPOPOTAM_ORIGIN",
            "TORVANEL_RELEASE_FEED_ORIGIN", "TORVANEL_GRAVATAR_ORIGIN" }) {
        if (qEnvironmentVariableIsEmpty(service))
            qputenv(service, "http://127.0.0.1:9");
    }
    // Tests never touch the user's own settings, caches or data, nor those of another test
    // process: each process keeps what it writes (the local store, the caches, the settings, the
    // documents) under a home of its own, gone when it ends, so that the processes of a program
    // that CTest runs side by side, and the runs after them, find nothing another one left. It
    // lies in the user's folder for tests rather than the shared temporary one, where tests check
    // that the application keeps nothing private.
    const QString homes = QDir::homePath() + QStringLiteral("/.qttest/processes");
    QDir().mkpath(homes);
    const QTemporaryDir home(homes + u'/' + QFileInfo(QString::fromLocal8Bit(argv[0])).fileName()
        + QStringLiteral("-XXXXXX"));
    if (!home.isValid()) {
        qCritical("No folder for the test process's files: %s", qPrintable(home.errorString()));
        return 1;
    }
    qputenv("HOME", QFile::encodeName(home.path()));
    // Pages change at once, as for a user who asks for fewer animations: a test reads what a
    // navigation shows as soon as it is made. The tests of the animations switch them on.
    qputenv("TORVANEL_REDUCED_ANIMATIONS", "1");
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
