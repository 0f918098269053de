/*
 * Drives the account types settings screen against the backend to check how an inactive type is
 * shown and switched on. The fixture's helpers look at the two sides separately: one finds the row
 * in the window, the other reads the type from the backend.
 */
#include "core/route_ids/workspace_route_ids.h"
#include "presentation/features/clients/accounts/account_types_screen.h"

#include "../../settings/settings_screen_fixture.h"

#include "support/wait.h"

#include "ui/buttons/switch.h"

#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

namespace accounttypesscreentest {

using settingstest::Json;
using testsupport::waitUntil;

class AccountTypeRowTest : public settingstest::SettingsScreenTest {
protected:
    // Waits for the row, as the list is filled some time after the screen opens. A timeout is
    // recorded without ending the test, so callers check the result for null.
    QWidget *row(const QString &slug)
    {
        QWidget *found = nullptr;
        EXPECT_TRUE(waitUntil([&] {
            found = window->findChild<QWidget *>(u"accountTypeCustom_"_s + slug);
            return found != nullptr;
        })) << slug.toStdString();
        return found;
    }

    Json storedType(const QString &id)
    {
        const Json types
            = testsupport::awaitTask(container.read(apiClientProvider)->get(u"/account-types"_s))
                  .data["data"];
        for (const Json &type : types) {
            // Dumping the id and removing the quotes makes a number and a string compare alike: 7
            // and "7" both become 7.
            if (QString::fromStdString(type.value("id", Json()).dump()).remove(u'"') == id)
                return type;
        }
        return Json();
    }
};

// An inactive type is struck through with its switch off; the switch asks for the change and
// moves only once the list is read again; its name is shown as typed.
TEST_F(AccountTypeRowTest, AnInactiveTypeIsStruckThroughAndItsSwitchWaitsForTheList)
{
    signInToBackend(true);
    // The markup in the name tells plain from rich text: a label that interpreted it would show
    // bold letters instead of the tags.
    const QString id = postedId(u"/account-types"_s, Json { { "name", "<b>Builders</b> & Co" } });
    // The type is made inactive before the screen opens, so the first list it reads already holds
    // that state.
    testsupport::awaitTask(container.read(apiClientProvider)
                               ->put(u"/account-types/"_s + id, Json { { "is_active", false } }));
    const QString slug = QString::fromStdString(storedType(id).value("slug", std::string()));
    ASSERT_FALSE(slug.isEmpty());
    open(locationOf(routeids::accountTypeSettings), QLocale(QLocale::English), QSize(1280, 720));
    QWidget *inactive = row(slug);
    ASSERT_NE(inactive, nullptr);
    auto *title = inactive->findChild<QLabel *>(u"accountTypeTitle"_s);
    EXPECT_EQ(title->textFormat(), Qt::PlainText);
    EXPECT_EQ(title->text(), u"<b>Builders</b> & Co"_s);
    EXPECT_TRUE(title->font().strikeOut());
    auto *active = inactive->findChild<ui::Switch *>(u"accountTypeActive"_s);
    EXPECT_FALSE(active->isChecked());

    // The name does nothing when clicked.
    QTest::mouseClick(title, Qt::LeftButton);
    // The default of true makes a missing member fail this check instead of passing as inactive.
    EXPECT_EQ(storedType(id).value("is_active", true), false);

    QTest::mouseClick(active, Qt::LeftButton, {}, active->rect().center());
    // Checked right after the click, before the new list can arrive: the switch must not run ahead
    // of the backend.
    EXPECT_FALSE(active->isChecked());
    ASSERT_TRUE(waitUntil([&] { return storedType(id).value("is_active", true) == true; }));
    ASSERT_TRUE(waitUntil([&] {
        // The row is looked up again on each try, since reading the list may replace its widgets
        // and leave the earlier pointers dangling.
        QWidget *shown = window->findChild<QWidget *>(u"accountTypeCustom_"_s + slug);
        auto *toggle = shown ? shown->findChild<ui::Switch *>(u"accountTypeActive"_s) : nullptr;
        return toggle && toggle->isChecked()
            && !shown->findChild<QLabel *>(u"accountTypeTitle"_s)->font().strikeOut();
    }));
}

} // namespace accounttypesscreentest
