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

/// Saves `window` as <name>_light.png and <name>_dark.png and checks in both that every text on
/// it can be read; the light theme is applied again at the end.
inline void renderBothThemes(QWidget &window, const QString &name)
{
    for (const bool dark : { false, true }) {
        testsupport::applyAppTheme(dark);
        testsupport::settleLayouts();
        // What a screen drew anew for the theme takes the place of what it drew before.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        testsupport::settleLayouts();
        const QString file = name + (dark ? QStringLiteral("_dark") : QStringLiteral("_light"));
        EXPECT_TRUE(window.grab().save(
            QDir(testsupport::renderFolder()).absoluteFilePath(file + QStringLiteral(".png"))));
        EXPECT_EQ(testsupport::unreadableTexts(&window), QStringList()) << file.toStdString();
    }
    ui::applyTheme(ui::Theme::light());
}

} // namespace backendtest
