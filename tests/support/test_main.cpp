// The main of every test program: a QApplication on the offscreen platform, then GoogleTest.

#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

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
    // Tests never touch the user's own settings, caches or data.
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
