#pragma once

// The workflow designer's parts driven with the mouse and keys, as its tests use them.

#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/dropdown_overlay.h"

#include "support/wait.h"
#include "support/when_shown.h"

#include "ui/list_tile.h"
#include "ui/text_field.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace designerdriving {

/// The top-level dialog of type T once it shows (named `name` when given); null when none did.
template <typename T> T *shownDialog(const QString &name = {})
{
    T *found = nullptr;
    testsupport::waitUntil([&] {
        found = testsupport::shownTopLevel<T>();
        return found && (name.isEmpty() || found->objectName() == name);
    });
    return found;
}

/// The widget `name` under `root` once it is shown and laid out: an opening card grows to its
/// height over a few frames.
template <typename T> T *shownChild(QWidget *root, const QString &name)
{
    T *found = nullptr;
    testsupport::waitUntil([&] {
        for (T *candidate : root->findChildren<T *>(name)) {
            if (candidate->isVisible() && candidate->height() > 0) {
                found = candidate;
                return true;
            }
        }
        return false;
    });
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

/// Types `text` over what the text field `name` under `root` holds.
inline void typeInto(QWidget *root, const QString &name, const QString &text)
{
    auto *field = shownChild<ui::TextField>(root, name);
    ASSERT_NE(field, nullptr);
    QTest::mouseClick(field->lineEdit(), Qt::LeftButton);
    field->lineEdit()->selectAll();
    QTest::keyClicks(field->lineEdit(), text);
}

/// Picks the item of `value` in the drop-down `name` under `root`.
inline void choose(QWidget *root, const QString &name, const QString &value)
{
    auto *field = shownChild<AppDropdownField>(root, name);
    ASSERT_NE(field, nullptr);
    QTest::mouseClick(field, Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([field] { return field->overlay() != nullptr; }));
    QListWidget *list = field->overlay()->list();
    const QList<DropdownItem> items = field->overlay()->filteredItems();
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items.at(i).value.toString() == value)
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                list->visualItemRect(list->item(int(i))).center());
    }
    ASSERT_TRUE(testsupport::waitUntil([field] { return field->overlay() == nullptr; }));
}

/// Drags a row of the rows `list` by its handle onto the row `onto`, on its upper half.
inline void dragRow(QWidget *list, QWidget *handle, QWidget *onto)
{
    const QPoint target = onto->mapTo(list, QPoint(10, onto->height() / 4));
    const QPoint start = handle->rect().center();
    const QPoint end = handle->mapFrom(list, target);
    QTest::mousePress(handle, Qt::LeftButton, {}, start);
    QTest::mouseMove(handle, (start + end) / 2);
    QTest::mouseMove(handle, end);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, end);
}

/// Opens the automatic action card of `type` under `section` by its header's arrow.
inline void openActionCard(QWidget *section, const QString &type)
{
    auto *card = shownChild<QWidget>(section, QStringLiteral("actionCard_") + type);
    ASSERT_NE(card, nullptr);
    auto *header = card->findChild<ui::ListTile *>();
    ASSERT_NE(header, nullptr);
    QTest::mouseClick(
        header, Qt::LeftButton, {}, QPoint(header->width() - 20, header->height() / 2));
}

/// Clicks a rule's stage chip and picks the stage of `slug` in the sheet it opens.
inline void pickStageInSheet(QWidget *chip, const QString &slug)
{
    ASSERT_NE(chip, nullptr);
    QTest::mouseClick(chip, Qt::LeftButton);
    ui::ListTile *row = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        QWidget *sheet = QApplication::activeModalWidget();
        row = sheet ? sheet->findChild<ui::ListTile *>(QStringLiteral("stageChoice_") + slug)
                    : nullptr;
        return row && row->isVisible();
    }));
    QTest::mouseClick(row, Qt::LeftButton);
}

} // namespace designerdriving
