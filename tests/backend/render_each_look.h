#pragma once

// Pictures of a screen for people to look at under build/ui-renders/, light and dark; every text
// on them must be readable.
#include "support/render_folder.h"
#include "support/text_contrast.h"
#include "support/wait.h"

#include "../src/core/theme/app_theme_for_tests.h"

#include "ui/theme_controller.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QList>
#include <QLocale>
#include <QWidget>

#include <gtest/gtest.h>

namespace backendtest {

/// English, Portuguese and Spanish, the languages the application speaks.
inline QList<QLocale> shippedLanguages()
{
    return { QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::Spanish, QLocale::Spain) };
}

/// Saves `widget` as <name>.png and checks that every text on it can be read in the theme it
/// shows now.
inline void renderAsShown(QWidget &widget, const QString &name)
{
    testsupport::settleLayouts();
    // What a screen drew anew for the theme takes the place of what it drew before.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    testsupport::settleLayouts();
    EXPECT_TRUE(widget.grab().save(
        QDir(testsupport::renderFolder()).absoluteFilePath(name + QStringLiteral(".png"))));
    EXPECT_EQ(testsupport::unreadableTexts(&widget), QStringList()) << name.toStdString();
}

/// Saves `window` as <name>_light.png and <name>_dark.png, switching the theme under it, and
/// checks in both that every text on it can be read; the light theme is applied again at the end.
inline void renderBothThemes(QWidget &window, const QString &name)
{
    for (const bool dark : { false, true }) {
        testsupport::applyAppTheme(dark);
        renderAsShown(window, name + (dark ? QStringLiteral("_dark") : QStringLiteral("_light")));
    }
    ui::applyTheme(ui::Theme::light());
}

} // namespace backendtest
