// The main of the sanitizer program: its code uses no widgets, so a QCoreApplication gives the
// tests their event loop without the widget stack, then GoogleTest runs.

#include <QCoreApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Tests never touch the user's own settings, caches or data.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
