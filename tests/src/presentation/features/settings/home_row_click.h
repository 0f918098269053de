#pragma once

#include "presentation/features/settings/home/settings_row_list.h"

#include "support/wait.h"
#include "ui/text_field.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace settingstest {

/// Finds the settings home's row titled `title` through the home's search and clicks it, as a
/// user reaches a settings page.
inline void clickHomeRow(QWidget *window, const QString &title)
{
    auto *field = window->findChild<ui::TextField *>(QStringLiteral("settingsSearchField"));
    ASSERT_TRUE(testsupport::waitUntil([&] {
        field = window->findChild<ui::TextField *>(QStringLiteral("settingsSearchField"));
        return field && field->isVisible();
    }));
    field->lineEdit()->setFocus();
    QTest::keyClicks(field->lineEdit(), title);
    SettingsRowList *list = nullptr;
    int index = -1;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        for (auto *each : window->findChildren<SettingsRowList *>()) {
            index = each->shownIndexOf(title);
            if (each->isVisible() && index >= 0) {
                list = each;
                return true;
            }
        }
        return false;
    })) << title.toStdString();
    QTest::mouseClick(list, Qt::LeftButton, {}, list->rowRect(index).center());
}

} // namespace settingstest
