#pragma once

#include "support/kept_application_look.h"
#include "ui/theme_controller.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

// A shown, active window holding the widget under test, in the default light theme; the look
// the application had before goes back once the window is gone.
class UiTest : public testing::Test {
protected:
    void SetUp() override
    {
        ui::applyTheme(ui::Theme::light());
        // Off the window before it shows: left over the window's middle by a test before, the
        // pointer would enter the widget that shows there, and moving it away would not leave.
        QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
        window = std::make_unique<QWidget>();
        layout = new QVBoxLayout(window.get());
    }

    template <class T> T *place(T *widget)
    {
        layout->addWidget(widget);
        window->resize(640, 480);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QApplication::processEvents(); // a widget added to a shown window appears on a queued call
        // The pointer rests in the layout's margin, away from every widget, unless a test moves it.
        QTest::mouseMove(window.get(), QPoint(window->width() - 2, window->height() - 2));
        return widget;
    }

    static QColor pixel(QWidget *widget, QPoint at)
    {
        return widget->grab().toImage().pixelColor(at * widget->devicePixelRatioF());
    }

    // Before the window, so that the look goes back once the window is gone.
    testsupport::KeptApplicationLook keptLook;
    std::unique_ptr<QWidget> window;
    QVBoxLayout *layout = nullptr;
};
