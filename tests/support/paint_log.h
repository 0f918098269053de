#pragma once

#include "wait.h"

#include <QEvent>
#include <QImage>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QScreen>
#include <QScrollBar>
#include <QWidget>

#include <gtest/gtest.h>

namespace testsupport {

/// Collects the rectangles painted on a widget.
class PaintLog : public QObject {
public:
    explicit PaintLog(QWidget *watched) { watched->installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        return false;
    }
};

/// The window as the screen holds it: what its paints so far left there.
inline QImage shownPicture(QWidget &window)
{
    return window.screen()
        ->grabWindow(window.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

/// The window painted afresh, every widget in it.
inline QImage freshPicture(QWidget &window)
{
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

/// Scrolls `bar` down and up by steps, some not a row's height, past the rows built around the
/// view, and checks each time, once the paint came, that `scrolled` (what the bar moves) painted
/// no more than the strip that came into view, and that the window on screen is what a fresh
/// paint of it shows. Where `floating` stands over the view, the column under it may be painted
/// too: a widget kept in place while the rest moves is painted where it was and where it is.
inline void expectScrollsPaintOnlyWhatComesIntoView(
    QWidget &window, QScrollBar &bar, QWidget &scrolled, const QWidget *floating = nullptr)
{
    PaintLog log(&scrolled);
    for (const int step : { 120, 120, 37, 300, -120, -37, -250 }) {
        SCOPED_TRACE(step);
        log.painted = {};
        bar.setValue(bar.value() + step);
        ASSERT_TRUE(waitUntil([&] { return !log.painted.isEmpty(); }));
        QRegion moved = log.painted;
        if (floating) {
            const int left = scrolled.mapFromGlobal(floating->mapToGlobal(QPoint())).x();
            moved -= QRect(left, -QWIDGETSIZE_MAX / 2, floating->width(), QWIDGETSIZE_MAX);
        }
        EXPECT_LE(moved.boundingRect().height(), qAbs(step));
        EXPECT_EQ(shownPicture(window), freshPicture(window));
    }
}

} // namespace testsupport
