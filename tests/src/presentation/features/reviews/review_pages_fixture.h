/*
 * Adds a user's steps on a page to the inherited fixture: finding a shown widget by name, clicking
 * it, choosing from a dropdown and pressing a save bar. The larger steps are built on shown and
 * click, and they need a page to be open already, because the lookup dereferences the window.
 */
#pragma once

#include "review_steps_fixture.h"

#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/dropdown_overlay.h"
#include "presentation/common/widgets/fields/save_button_bar.h"

#include "support/shown_child.h"
#include "support/wait.h"

#include "ui/buttons/button.h"

#include <QListWidget>
#include <QTest>

namespace reviewpagestest {

using settingstest::Json;

/// The review pages through the application's route table, against the backend stand-in or the
/// scripted server.
class ReviewPagesTest : public reviewstepstest::ReviewStepsTest {
protected:
    template <typename T> T *shown(const QString &name)
    {
        return testsupport::awaitShownChild<T>(*window, name);
    }

    // A click on a disabled widget would be lost, so the helper waits for it to be enabled. A
    // failed ASSERT leaves only this function; the calling test is marked as failed but carries
    // on.
    void click(QWidget *widget)
    {
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(testsupport::waitUntil([widget] { return widget->isEnabled(); }));
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    /// Picks the entry of `value` in the dropdown `name` with the mouse.
    void choose(const QString &name, const QVariant &value)
    {
        auto *field = shown<AppDropdownField>(name);
        ASSERT_NE(field, nullptr);
        field->showPopup();
        ASSERT_TRUE(testsupport::waitUntil([field] { return field->overlay() != nullptr; }));
        QListWidget *list = field->overlay()->list();
        // The index in the filtered items is used as the row in the list, so the two must keep the
        // same order.
        const QList<DropdownItem> items = field->overlay()->filteredItems();
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (items.at(i).value != value)
                continue;
            // Item views take mouse input on their viewport, and visualItemRect is given in its
            // coordinates.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                list->visualItemRect(list->item(int(i))).center());
        }
        ASSERT_TRUE(testsupport::waitUntil([field] { return field->overlay() == nullptr; }));
    }

    void save(const char *bar)
    {
        auto *saveBar = shown<SaveButtonBar>(QString::fromLatin1(bar));
        ASSERT_NE(saveBar, nullptr);
        click(saveBar->button());
    }

    // Needs a signed-in user who has a company, since both are dereferenced unchecked.
    [[nodiscard]] QString ownCompanyId() { return container.read(authProvider).user->company->id; }
};

} // namespace reviewpagestest
