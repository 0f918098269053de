#pragma once

#include "app_theme_for_tests.h"
#include "core/theme/tv_colors.h"
#include "l10n/localization_scope.h"

#include "ui/theme_controller.h"

#include <QImage>
#include <QLocale>
#include <QPalette>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace testsupport {

/// The share of the pixels of `area` in `picture` that are `colour`, give or take `tolerance` on
/// each channel for the smoothing at edges.
inline double shareOf(const QImage &picture, const QRect &area, QRgb colour, int tolerance = 4)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = picture.pixel(x, y);
            if (qAbs(qRed(p) - qRed(colour)) <= tolerance
                && qAbs(qGreen(p) - qGreen(colour)) <= tolerance
                && qAbs(qBlue(p) - qBlue(colour)) <= tolerance)
                ++count;
        }
    }
    return area.isEmpty() ? 0.0 : double(count) / (area.width() * area.height());
}

/// Hands `draw` a window on the ground of the theme in force, in `locale`, 1280 and then 500
/// wide, in the light and then the dark theme, with the ending of its picture's name
/// ("1280-light"); the light theme is in force again afterwards.
inline void inEachThemeAndWidth(
    const QLocale &locale, const std::function<void(QWidget &window, const QString &ending)> &draw)
{
    for (const bool dark : { false, true }) {
        applyAppTheme(dark);
        for (const int width : { 1280, 500 }) {
            const QString ending = QString::number(width)
                + (dark ? QStringLiteral("-dark") : QStringLiteral("-light"));
            SCOPED_TRACE(ending.toStdString());
            QWidget window;
            LocalizationScope scope(&window, locale);
            window.setAutoFillBackground(true);
            QPalette palette = window.palette();
            palette.setColor(QPalette::Window, TvColors::of(ui::theme())[u"ground"]);
            window.setPalette(palette);
            window.resize(width, 720);
            draw(window, ending);
        }
    }
    ui::applyTheme(ui::Theme::light());
}

} // namespace testsupport
