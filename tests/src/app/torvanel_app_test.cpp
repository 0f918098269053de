#include "main.h"

#include "plugins/registry.h"

#include <QLabel>
#include <QMainWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(AppMain, FillsTheWindowWithTheRootView)
{
    QMainWindow window;
    plugins::Registry registry;
    appMain({u"ignored"_s}, window, registry);

    ASSERT_NE(window.centralWidget(), nullptr);
    EXPECT_EQ(window.centralWidget()->objectName(), u"torvanelApp"_s);
    const auto *name = window.centralWidget()->findChild<QLabel *>(u"productName"_s);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), u"Torvanel"_s);
}
