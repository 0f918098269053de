/*
 * Checks what the tax mapping page shows for stored mappings and exactly what it sends when they
 * are saved. The set-up scripts the connection, the tax codes and the mappings before opening the
 * page, because the page reads them on loading. The test then picks entries with the mouse and
 * reads the bodies of the PUT requests the scripted server recorded. Using scripted replies makes
 * it possible to hold a mapping to a code that is not in the list.
 */
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/dropdown_overlay.h"
#include "presentation/common/widgets/fields/save_button_bar.h"

#include "../quickbooks_screen_fixture.h"

#include "core/route_ids/workspace_route_ids.h"

#include "support/wait.h"

#include "ui/buttons/button.h"

#include <QLabel>
#include <QListWidget>

using namespace Qt::StringLiterals;

namespace quickbookstaxmappingsavetest {

using quickbookstest::Json;
using quickbookstest::ScriptedReply;
using testsupport::waitUntil;

// The shop's QuickBooks with its sales tax (31) and a resale exemption (32); material still
// names a code the shop no longer has, labor the exemption.
class QuickBooksTaxMappingSave : public quickbookstest::QuickBooksScreenTest {
protected:
    // Runs before each test. The sign-in comes first because the page is opened as the signed-in
    // company, and a fatal failure here keeps the test body from running.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(signInToShop());
        server.script("GET", u"/api/v1/quickbooks/status"_s,
            ScriptedReply::json(200,
                Json { { "success", true },
                    { "data",
                        { { "id", "qb1" }, { "companyId", "3" }, { "realmId", "9130" },
                            { "environment", "sandbox" }, { "isActive", true },
                            { "tokenExpiresAt", "2027-03-01T10:00:00Z" },
                            { "refreshTokenExpiresAt", "2027-06-01T10:00:00Z" },
                            { "createdAt", "2026-11-02T09:00:00Z" },
                            { "updatedAt", "2026-12-20T16:30:00Z" } } } }));
        server.script("GET", u"/api/v1/quickbooks/tax-codes"_s,
            ScriptedReply::json(200,
                listReply(
                    Json::array({ { { "id", "31" }, { "company_id", "3" }, { "quickbooks_id", "7" },
                                      { "name", "Sales Tax 8.25%" } },
                        { { "id", "32" }, { "company_id", "3" }, { "quickbooks_id", "8" },
                            { "name", "Resale Exempt" }, { "is_taxable", false } } }))));
        // The two rows name their code under different keys: material has 27 under
        // quickbooks_tax_code_id, labor has 32 under tax_code_id. No code with id 27 is in the
        // list above. Categories without a row, such as installation and delivery, have no mapping
        // stored.
        server.script("GET", u"/api/v1/quickbooks/mappings/tax-categories"_s,
            ScriptedReply::json(200,
                listReply(Json::array({ { { "id", "5" }, { "category", "material" },
                                            { "quickbooks_tax_code_id", "27" } },
                    { { "id", "6" }, { "category", "labor" }, { "tax_code_id", "32" } } }))));
        open(routeids::quickbooksTaxMapping.path.toString(), QLocale(QLocale::English),
            QSize(1280, 800));
    }

    // Waits for the category's field to be visible. If the wait runs out, the result is null or a
    // field that is still hidden, so a test checks for null before its first use.
    AppDropdownField *field(const char *category) const
    {
        AppDropdownField *found = nullptr;
        waitUntil([&] {
            found = window->findChild<AppDropdownField *>(
                u"taxCategory_"_s + QString::fromLatin1(category));
            return found && found->isVisible();
        });
        return found;
    }

    // The text the field shows: its entry's, or the hint when it holds none of them.
    static QString shownText(AppDropdownField *field)
    {
        if (field->selectedItem())
            return field->displayText();
        for (const QLabel *label : field->findChildren<QLabel *>()) {
            if (label->isVisible() && !label->text().isEmpty())
                return label->text();
        }
        return {};
    }

    // Chooses an entry as a user would, by opening the menu and clicking the row with this text.
    // The asserts end this function alone, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
    // as well.
    void pick(const char *category, const QString &text)
    {
        AppDropdownField *menu = field(category);
        ASSERT_NE(menu, nullptr) << category;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->rect().center());
        ASSERT_TRUE(waitUntil([menu] { return menu->overlay() != nullptr; }));
        // The items are in the order of the list's rows, so an item's position, entry -
        // items.begin(), is also the row to click.
        const QList<DropdownItem> items = menu->overlay()->filteredItems();
        const auto entry = std::ranges::find_if(
            items, [&](const DropdownItem &item) { return item.text == text; });
        ASSERT_NE(entry, items.end()) << text.toStdString();
        QListWidget *list = menu->overlay()->list();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
            list->visualItemRect(list->item(int(entry - items.begin()))).center());
        // The menu closes after the click. Waiting for that keeps the next pick from clicking into
        // an overlay still on screen.
        ASSERT_TRUE(waitUntil([menu] { return menu->overlay() == nullptr; }));
    }

    // Does not wait or check for the bar, so the page must have loaded before this is called.
    ui::Button *saveButton() const
    {
        return window->findChild<SaveButtonBar *>(u"quickBooksTaxMappingSaveBar"_s)->button();
    }

    // The mappings are read and saved under the same path, so the PUT requests are picked out from
    // the GET ones.
    QList<Json> sentBodies() const
    {
        QList<Json> sent;
        for (const auto &request : requestsTo(u"/quickbooks/mappings/tax-categories"_s)) {
            if (request.method == "PUT")
                sent.append(Json::parse(request.body.toStdString()));
        }
        return sent;
    }
};

// Waits for the first field, checks the loaded state, then changes two categories and compares the
// whole body sent.
TEST_F(QuickBooksTaxMappingSave, ShowsEachCategorysCodeAndSendsOnlyTheChangedOnesWithClearedAsNull)
{
    ASSERT_NE(field("material"), nullptr);
    // Material's code is unknown, so no entry is selected and the hint shows. Installation has no
    // mapping at all, and for that the entry "Not mapped" is selected.
    EXPECT_EQ(shownText(field("material")), u"Select..."_s);
    EXPECT_EQ(shownText(field("labor")), u"Resale Exempt"_s);
    EXPECT_EQ(shownText(field("installation")), u"Not mapped"_s);
    EXPECT_FALSE(saveButton()->isEnabled());

    server.script("PUT", u"/api/v1/quickbooks/mappings/tax-categories"_s,
        ScriptedReply::json(200, listReply(Json::array())));
    // Delivery is picked twice with another category in between. The later pick replaces the
    // earlier one, so the body holds delivery once, with 31.
    ASSERT_NO_FATAL_FAILURE(pick("delivery", u"Resale Exempt"_s));
    ASSERT_NO_FATAL_FAILURE(pick("labor", u"Not mapped"_s));
    ASSERT_NO_FATAL_FAILURE(pick("delivery", u"Sales Tax 8.25%"_s));
    EXPECT_EQ(shownText(field("labor")), u"Not mapped"_s);
    ASSERT_TRUE(saveButton()->isEnabled());
    QTest::mouseClick(saveButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return sentBodies().size() == 1; }));
    // The comparison covers the order of the array and anything extra in it. Material is left out
    // although its code is unknown, because it was not touched; labor was cleared, so it is sent
    // with null.
    EXPECT_EQ(
        sentBodies().at(0), Json::parse(R"({"mappings":[{"category":"delivery","tax_code_id":"31"},
                                    {"category":"labor","tax_code_id":null}]})"));
    // After a successful save nothing is left to send, and the button goes back to disabled.
    ASSERT_TRUE(waitUntil([this] { return !saveButton()->isEnabled(); }));
}

} // namespace quickbookstaxmappingsavetest
