#include "presentation/features/integrations/quickbooks/tax_mapping/quickbooks_tax_mapping_screen.h"

#include "core/route_ids/workspace_route_ids.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/dropdown_overlay.h"
#include "presentation/common/widgets/fields/save_button_bar.h"

#include "../quickbooks_screen_fixture.h"

#include "support/cut_labels.h"
#include "support/wait.h"

#include "ui/buttons/button.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace quickbookstaxmappingtest {

using quickbookstest::Json;
using testsupport::awaitTask;
using testsupport::waitUntil;

// Oak Kitchens' owner on the backend stand-in, connected through the consent page to the pretend
// QuickBooks company, which holds a sales tax code (TAX, 7.25 %) and a non-taxable one (NON).
class QuickBooksTaxMappingScreenTest : public quickbookstest::QuickBooksScreenTest {
protected:
    // Signs in without connecting QuickBooks, because one test starts from the unconnected page.
    // The others call connectQuickBooks() first.
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
    }

    // The application's own client. Tests use it to prepare data and to read it back without going
    // through the page.
    std::shared_ptr<ApiClient> api() { return container.read(apiClientProvider); }

    // Reads a path and takes the rows out of the reply's "data" envelope.
    Json stored(const QString &path) { return awaitTask(api()->get(path)).data["data"]; }

    // Waits for a widget of this name and type to be visible. When the wait runs out it returns
    // what was last found, which is null or a hidden widget. The lookup is repeated at each poll,
    // so a page rebuilt meanwhile is no problem.
    template <typename T> T *shown(const QString &name) const
    {
        T *found = nullptr;
        waitUntil([&] {
            found = window->findChild<T *>(name);
            return found && found->isVisible();
        });
        return found;
    }

    void click(const QString &name)
    {
        auto *button = shown<QWidget>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    // Empty when the label is missing or hidden. It does not wait by itself, so tests poll it
    // inside waitUntil.
    QString statusText() const
    {
        auto *status = window->findChild<QLabel *>(u"taxCodesStatus"_s);
        return status && status->isVisible() ? status->text() : QString();
    }

    AppDropdownField *categoryField(const QString &category) const
    {
        return shown<AppDropdownField>(u"taxCategory_"_s + category);
    }

    // Opens the category's menu with the mouse and clicks the entry shown as `text`.
    void pick(const QString &category, const QString &text)
    {
        AppDropdownField *field = categoryField(category);
        ASSERT_NE(field, nullptr) << category.toStdString();
        QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
        ASSERT_TRUE(waitUntil([field] { return field->overlay() != nullptr; }));
        QListWidget *list = field->overlay()->list();
        const QList<DropdownItem> items = field->overlay()->filteredItems();
        // The overlay's items and its list rows share one order, so the position of the matching
        // item gives the row to click.
        const auto entry = std::ranges::find_if(
            items, [&](const DropdownItem &item) { return item.text == text; });
        ASSERT_NE(entry, items.end()) << text.toStdString();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
            list->visualItemRect(list->item(int(entry - items.begin()))).center());
        ASSERT_TRUE(waitUntil([field] { return field->overlay() == nullptr; }));
        // Also checks that the field took the choice, so a click that landed on another row fails
        // here and not later at the save.
        ASSERT_EQ(field->displayText(), text);
    }

    // False as well when the bar is missing or hidden, so a page without mappings counts as having
    // nothing to save.
    bool saveEnabled() const
    {
        auto *bar = window->findChild<SaveButtonBar *>(u"quickBooksTaxMappingSaveBar"_s);
        return bar && bar->isVisible() && bar->button()->isEnabled();
    }

    // Clicks and returns at once. The save runs on, so callers wait for the notice or for the
    // button to change.
    void save()
    {
        auto *bar = window->findChild<SaveButtonBar *>(u"quickBooksTaxMappingSaveBar"_s);
        ASSERT_NE(bar, nullptr);
        QTest::mouseClick(bar->button(), Qt::LeftButton);
    }

    // The scrolling page that holds `inside`.
    static QScrollArea *pageScroll(QWidget *inside)
    {
        // Climbs the parents until one is a scroll area; the result is null if there is none.
        QWidget *up = inside;
        while (up && !qobject_cast<QScrollArea *>(up))
            up = up->parentWidget();
        return qobject_cast<QScrollArea *>(up);
    }

    QuickBooksTaxMappingScreen *screen() const
    {
        return window->findChild<QuickBooksTaxMappingScreen *>();
    }

    // The stored tax code of each category mapped, by the code's name.
    std::map<std::string, std::string> storedCodes()
    {
        // A category whose mapping was cleared stays in the result with an empty name, while one
        // that was never stored is absent. That tells { "material", "" } apart from no material at
        // all.
        std::map<std::string, std::string> codes;
        for (const Json &row : stored(u"/quickbooks/mappings/tax-categories"_s)) {
            codes[row["category"].get<std::string>()]
                = row["tax_code"].is_object() ? row["tax_code"]["name"].get<std::string>() : "";
        }
        return codes;
    }
};

// Follows the whole path: from the QuickBooks page to an empty mapping page, through import, picks
// and save, then back in to see the stored choices and clear one of them.
TEST_F(QuickBooksTaxMappingScreenTest, CodesImportedAndTwoCategoriesMappedWithTheMouseAreReadBack)
{
    ASSERT_NO_FATAL_FAILURE(connectQuickBooks());
    open(routeids::quickbooks.path.toString(), QLocale(QLocale::English), QSize(1280, 800));
    ASSERT_NO_FATAL_FAILURE(click(u"quickbooksTaxMapping"_s));
    ASSERT_TRUE(waitUntil([this] { return statusText() == u"No tax codes imported yet"_s; }));
    EXPECT_EQ(location(), routeids::quickbooksTaxMapping.path.toString());
    EXPECT_EQ(shown<ui::Button>(u"importTaxCodes"_s)->text(), u"Import Tax Codes"_s);
    EXPECT_NE(shown<QWidget>(u"importTaxCodesFirst"_s), nullptr);
    // Without imported codes there is nothing to choose from, so the page shows a hint to import
    // first in place of the category fields.
    EXPECT_EQ(window->findChild<AppDropdownField *>(u"taxCategory_material"_s), nullptr);
    EXPECT_FALSE(saveEnabled());

    ASSERT_NO_FATAL_FAILURE(click(u"importTaxCodes"_s));
    ASSERT_TRUE(
        waitUntil([this] { return notice() == u"Imported 2 tax codes from QuickBooks"_s; }));
    ASSERT_TRUE(waitUntil([this] { return statusText() == u"2 tax codes available"_s; }));
    EXPECT_EQ(shown<ui::Button>(u"importTaxCodes"_s)->text(), u"Refresh"_s);
    EXPECT_EQ(window->findChildren<QWidget *>(u"taxCodeChip"_s).size(), 2);
    AppDropdownField *material = categoryField(u"material"_s);
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->displayText(), u"Not mapped"_s);
    EXPECT_FALSE(saveEnabled());

    // Material goes from TAX to NON and back to TAX. The last pick counts, and the stored result
    // below must be TAX.
    ASSERT_NO_FATAL_FAILURE(pick(u"material"_s, u"TAX"_s));
    ASSERT_NO_FATAL_FAILURE(pick(u"labor"_s, u"NON"_s));
    ASSERT_NO_FATAL_FAILURE(pick(u"material"_s, u"NON"_s));
    ASSERT_NO_FATAL_FAILURE(pick(u"material"_s, u"TAX"_s));
    ASSERT_TRUE(saveEnabled());
    ASSERT_NO_FATAL_FAILURE(save());
    ASSERT_TRUE(waitUntil([this] { return notice() == u"Settings saved successfully"_s; }));
    // A successful save empties the choices not yet saved, and that in turn disables the button.
    EXPECT_TRUE(screen()->pendingChoices().empty());
    EXPECT_TRUE(waitUntil([this] { return !saveEnabled(); }));
    EXPECT_EQ(storedCodes(),
        (std::map<std::string, std::string> { { "material", "TAX" }, { "labor", "NON" } }));

    // Reopened from the QuickBooks page, the page shows what was stored.
    open(routeids::quickbooks.path.toString(), QLocale(QLocale::English), QSize(1280, 800));
    ASSERT_NO_FATAL_FAILURE(click(u"quickbooksTaxMapping"_s));
    // The stored mappings arrive after the page opens, so the field is polled until it shows its
    // code.
    ASSERT_TRUE(waitUntil([this] {
        AppDropdownField *labor = categoryField(u"labor"_s);
        return labor && labor->displayText() == u"NON"_s;
    }));
    EXPECT_EQ(categoryField(u"material"_s)->displayText(), u"TAX"_s);
    EXPECT_EQ(categoryField(u"delivery"_s)->displayText(), u"Not mapped"_s);

    // Cleared, the category is stored without a code; the other one stays.
    ASSERT_NO_FATAL_FAILURE(pick(u"material"_s, u"Not mapped"_s));
    ASSERT_NO_FATAL_FAILURE(save());
    // The first save ended with the same notice text, so the wait is for the page's state: no
    // choices left and the button disabled.
    ASSERT_TRUE(waitUntil([this] { return !saveEnabled() && screen()->pendingChoices().empty(); }));
    EXPECT_EQ(storedCodes(),
        (std::map<std::string, std::string> { { "material", "" }, { "labor", "NON" } }));
}

// Makes the import and then the save fail, and checks that the page stays usable and the pick is
// still there to send again.
TEST_F(QuickBooksTaxMappingScreenTest, ARefusedImportOrSaveSaysSoAndKeepsThePicksForAnotherTry)
{
    ASSERT_NO_FATAL_FAILURE(connectQuickBooks());
    awaitTask(api()->post(u"/quickbooks/import-tax-codes"_s));
    // The id of the first imported code, which the test expects to be TAX. Pending choices hold
    // ids, while the fields show names.
    const QString taxed
        = QString::fromStdString(stored(u"/quickbooks/tax-codes"_s)[0]["id"].get<std::string>());
    open(routeids::quickbooksTaxMapping.path.toString(), QLocale(QLocale::English),
        QSize(1280, 800));
    // The page has to finish loading before the fault is set, or its own reads would fail and
    // there would be no field to pick from.
    ASSERT_NE(categoryField(u"installation"_s), nullptr);

    ASSERT_TRUE(backend->setAccountingFaults({ u"unreachable"_s }));
    ASSERT_NO_FATAL_FAILURE(click(u"importTaxCodes"_s));
    ASSERT_TRUE(
        waitUntil([this] { return notice().startsWith(u"Failed to import tax codes: "_s); }));
    // The button can be clicked again after the failure, so the import can be repeated.
    EXPECT_TRUE(shown<ui::Button>(u"importTaxCodes"_s)->isEnabled());

    ASSERT_NO_FATAL_FAILURE(pick(u"installation"_s, u"TAX"_s));
    ASSERT_NO_FATAL_FAILURE(save());
    ASSERT_TRUE(waitUntil(
        [this] { return notice().startsWith(u"Error saving settings. Please try again.: "_s); }));
    // After the refused save the choice is still pending, still shown in the field and still
    // offered for saving.
    EXPECT_TRUE(saveEnabled());
    EXPECT_EQ(screen()->pendingChoices(), (TaxCategoryCodes { { u"installation"_s, taxed } }));
    EXPECT_EQ(categoryField(u"installation"_s)->displayText(), u"TAX"_s);

    ASSERT_TRUE(backend->setAccountingFaults({}));
    // Saved again without a new pick, so what gets stored comes from the choice that was kept.
    ASSERT_NO_FATAL_FAILURE(save());
    ASSERT_TRUE(waitUntil([this] { return notice() == u"Settings saved successfully"_s; }));
    EXPECT_EQ(storedCodes(), (std::map<std::string, std::string> { { "installation", "TAX" } }));
}

// In a narrow window the last categories are below the fold: the mappings read again after a
// save leave the page where the user scrolled to.
TEST_F(QuickBooksTaxMappingScreenTest, TheMappingsReadAgainAfterASaveKeepThePlaceOnThePage)
{
    ASSERT_NO_FATAL_FAILURE(connectQuickBooks());
    awaitTask(api()->post(u"/quickbooks/import-tax-codes"_s));
    open(
        routeids::quickbooksTaxMapping.path.toString(), QLocale(QLocale::English), QSize(500, 720));
    // Set to null by Qt when the field is destroyed, which is how the test notices that the page
    // has rebuilt its fields.
    const QPointer<AppDropdownField> before = categoryField(u"other"_s);
    ASSERT_NE(before, nullptr);
    QScrollBar *bar = pageScroll(before)->verticalScrollBar();
    // The page must really scroll. With a maximum of 0 both positions compared at the end would be
    // 0 and the check would prove nothing.
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum());
    const int scrolled = bar->value();

    ASSERT_NO_FATAL_FAILURE(pick(u"other"_s, u"NON"_s));
    ASSERT_NO_FATAL_FAILURE(save());
    // Once the old field is gone, the fields come from the mappings read after the save. A check
    // before that would look at the old ones.
    ASSERT_TRUE(waitUntil([&] { return before.isNull(); }));
    AppDropdownField *after = categoryField(u"other"_s);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->displayText(), u"NON"_s);
    // The scroll area is looked up again from the new field, since the old one may have been
    // rebuilt with it.
    EXPECT_EQ(pageScroll(after)->verticalScrollBar()->value(), scrolled);
}

// Goes through three states of the page in turn: not connected, connected but failing to read, and
// connected without codes.
TEST_F(QuickBooksTaxMappingScreenTest, WithoutAConnectionOrWithAFailedReadThePageSaysWhatItIs)
{
    const QString page = routeids::quickbooksTaxMapping.path.toString();
    open(page, QLocale(QLocale::English), QSize(1280, 800));
    auto *notConnected = shown<QWidget>(u"quickBooksNotConnectedView"_s);
    ASSERT_NE(notConnected, nullptr);
    EXPECT_FALSE(saveEnabled());
    QTest::mouseClick(
        notConnected->findChild<QAbstractButton *>(u"emptyStateAction"_s), Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return location() == routeids::quickbooks.path.toString(); }));

    // Connected meanwhile while QuickBooks does not answer: the page's retry finds the
    // connection, and the codes' failed read shows as a failure, not as no codes.
    ASSERT_NO_FATAL_FAILURE(connectQuickBooks());
    ASSERT_TRUE(backend->setAccountingFaults({ u"unreachable"_s }));
    open(page, QLocale(QLocale::English), QSize(1280, 800));
    // Looked up again, because the earlier pointer belongs to the page that was left.
    notConnected = shown<QWidget>(u"quickBooksNotConnectedView"_s);
    ASSERT_NE(notConnected, nullptr);
    // The secondary action checks the connection again on this page, while the main action above
    // leads to the QuickBooks page.
    QTest::mouseClick(
        notConnected->findChild<QAbstractButton *>(u"emptyStateSecondaryAction"_s), Qt::LeftButton);
    auto *error = shown<QWidget>(u"quickBooksTaxMappingError"_s);
    ASSERT_NE(error, nullptr);
    // No status line stands beside the error, so a failed read cannot be taken for an empty list
    // of codes.
    EXPECT_EQ(window->findChild<QLabel *>(u"taxCodesStatus"_s), nullptr);
    ASSERT_TRUE(backend->setAccountingFaults({}));
    QTest::mouseClick(error->findChild<QAbstractButton *>(u"errorStateRetry"_s), Qt::LeftButton);
    EXPECT_TRUE(waitUntil([this] { return statusText() == u"No tax codes imported yet"_s; }));
}

// The page with its codes and one category mapped, pictured light and dark in each language at
// the desktop width and a narrow one: every text read in full and legible.
TEST_F(QuickBooksTaxMappingScreenTest, ThePageReadsWholeInEachLanguageWideAndNarrow)
{
    ASSERT_NO_FATAL_FAILURE(connectQuickBooks());
    awaitTask(api()->post(u"/quickbooks/import-tax-codes"_s));
    // Kept as JSON and put into the request below just as the backend sent it, with no conversion
    // of the id.
    const Json code = stored(u"/quickbooks/tax-codes"_s)[0]["id"];
    // The mapping is stored through the API before the page is first opened, so each picture shows
    // a mapped category without any clicks.
    awaitTask(api()->put(u"/quickbooks/mappings/tax-categories"_s,
        Json { { "mappings",
            Json::array({ { { "category", "fabrication" }, { "tax_code_id", code } } }) } }));
    for (const auto &[language, locale] :
        { std::pair { "en", QLocale(QLocale::English, QLocale::UnitedStates) },
            std::pair { "pt-BR", QLocale(QLocale::Portuguese, QLocale::Brazil) },
            std::pair { "es", QLocale(QLocale::Spanish, QLocale::Spain) } }) {
        for (const int width : { 1280, 500 }) {
            // Three languages at two widths give six names, such as
            // quickbooks-tax-mapping-pt-BR-500. The trace below puts the name into any failure,
            // which tells which round it came from.
            const QString name = u"quickbooks-tax-mapping-"_s + QString::fromLatin1(language)
                + u"-"_s + QString::number(width);
            SCOPED_TRACE(name.toStdString());
            open(routeids::quickbooksTaxMapping.path.toString(), locale, QSize(width, 720));
            ASSERT_NE(categoryField(u"fabrication"_s), nullptr);
            // Both chips must be there before the labels are measured, or their texts would be
            // missing from the check and the picture.
            EXPECT_TRUE(waitUntil(
                [this] { return window->findChildren<QWidget *>(u"taxCodeChip"_s).size() == 2; }));
            EXPECT_EQ(testsupport::cutLabels(window), QStringList());
            render(name);
        }
    }
}

} // namespace quickbookstaxmappingtest
