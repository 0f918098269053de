#include "imports_fixture.h"

#include "core/route_ids/workspace_route_ids.h"
#include "presentation/common/widgets/fields/search_field.h"
#include "presentation/features/clients/client_list/paginated_clients_notifier.h"

#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/buttons/icon_button.h"
#include "ui/buttons/segmented_button.h"

#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace contactimportscreentest {

using importstest::ImportsTest;
using importstest::Json;
using testsupport::waitUntil;

class ContactImportScreenTest : public ImportsTest {
protected:
    /// Signs Ana in with two clients the phone knows in other words, and opens the contact
    /// import from the clients list's menu.
    void openFromTheClientsList()
    {
        signInToBackend(true);
        // The e-mail differs from c2's in case alone. The phone below has the same nine final
        // digits as c3's "(912) 345-678", with a country code and other separators.
        post(u"/clients"_s, Json { { "name", "Ana Lima" }, { "email", "ana.lima@example.com" } });
        post(u"/clients"_s, Json { { "name", "Bruno Sá" }, { "phone", "+351 912 345 678" } });
        open(locationOf(routeids::clients), QLocale(QLocale::English), QSize(1280, 900));
        chooseInMenu(shown<ui::IconButton>(u"clientsListMore"_s), u"import_phone"_s);
        ASSERT_TRUE(
            waitUntil([this] { return location() == locationOf(routeids::clientContactImport); }));
        ASSERT_NE(shown(u"contactImportList"_s), nullptr);
    }

    /// Opens the preview and waits until its duplicate check is done.
    void continueToThePreview()
    {
        click(shown(u"contactImportContinue"_s));
        ASSERT_TRUE(waitUntil([this] {
            // Looked up afresh on each try, as the preview may not be built yet. A missing or
            // hidden summary means waiting on.
            auto *summary = window->findChild<QWidget *>(u"contactPreviewSummary"_s);
            if (!summary || !summary->isVisible())
                return false;
            // There can be several of these widgets, and one still visible means that the
            // duplicate check is running.
            for (QWidget *checking : window->findChildren<QWidget *>(u"contactPreviewChecking"_s))
                if (checking->isVisible())
                    return false;
            return true;
        }));
    }

    // Flips the tile, so a second call for the same id takes the contact out again. It serves both
    // the list and the preview.
    void tick(const char *id) { click(shown(u"contactTileCheck_"_s + QLatin1StringView(id))); }

    QString labelText(const QString &name)
    {
        // A missing label reads as empty text, so a comparison fails with a message instead of a
        // crash.
        auto *label = shown<QLabel>(name);
        return label ? label->text() : QString();
    }
};

TEST_F(ContactImportScreenTest, PicksChecksForDuplicatesAndImportsIntoTheHistory)
{
    openFromTheClientsList();
    // Uses find() because the button exists but is hidden while nothing is selected.
    EXPECT_FALSE(find<QWidget>("contactImportContinue")->isVisible());
    EXPECT_EQ(labelText(u"contactImportCount"_s), u"4 Contacts"_s);
    tick("c2");
    ASSERT_TRUE(
        waitUntil([this] { return find<ui::Button>("contactImportContinue")->isVisible(); }));
    EXPECT_EQ(find<ui::Button>("contactImportContinue")->text(), u"Continue (1)"_s);

    // The search narrows the list, not the selection.
    auto *search = shown<SearchField>(u"contactImportSearch"_s);
    // Matches c4 by name and c1 by its company, hence two contacts.
    QTest::keyClicks(search->lineEdit(), u"oak"_s);
    ASSERT_TRUE(
        waitUntil([this] { return labelText(u"contactImportCount"_s) == u"2 Contacts"_s; }));
    // c2 is filtered out of the list now but still counts.
    EXPECT_EQ(labelText(u"contactImportSelected"_s), u"• 1 selected"_s);
    // Replaces the selection with the contacts on show, c1 and c4. c2 drops out, so the count is 2
    // and not 3.
    click(shown(u"contactImportSelectAll"_s));
    ASSERT_TRUE(
        waitUntil([this] { return labelText(u"contactImportSelected"_s) == u"• 2 selected"_s; }));
    search->lineEdit()->clear();
    ASSERT_TRUE(
        waitUntil([this] { return labelText(u"contactImportCount"_s) == u"4 Contacts"_s; }));
    // c2 has to be ticked again after the replacement: c1 and c4 plus c2 and c3 make 4.
    tick("c2");
    tick("c3");
    ASSERT_TRUE(waitUntil(
        [this] { return find<ui::Button>("contactImportContinue")->text() == u"Continue (4)"_s; }));

    click(find<ui::Button>("contactImportContinue"));
    ASSERT_TRUE(waitUntil(
        [this] { return location() == locationOf(routeids::clientContactImportPreview); }));
    // Ana by her e-mail in another case, Bruno by his phone written another way.
    ASSERT_TRUE(waitUntil([this] {
        auto *count = window->findChild<QLabel *>(u"contactPreviewDuplicates"_s);
        return count && count->isVisible() && count->text() == u"2 possible duplicates"_s;
    }));
    EXPECT_NE(shown(u"contactTileDuplicate_c2"_s), nullptr);
    EXPECT_NE(shown(u"contactTileDuplicate_c3"_s), nullptr);
    // c1 is new to the shop, so it must carry no duplicate mark.
    EXPECT_EQ(window->findChild<QWidget *>(u"contactTileDuplicate_c1"_s), nullptr);
    EXPECT_EQ(
        labelText(u"contactPreviewStrategyDescription"_s), u"Duplicate contacts will be skipped"_s);

    click(shown(u"contactPreviewImport"_s));
    ASSERT_NE(shown(u"contactImportCompleted"_s), nullptr);
    // Of the four selected, c1 and c4 are created while c2 and c3 are skipped as duplicates.
    EXPECT_EQ(labelText(u"contactImportResultText_imported"_s), u"Imported: 2"_s);
    EXPECT_EQ(labelText(u"contactImportResultText_skipped"_s), u"Skipped: 2"_s);
    EXPECT_EQ(window->findChild<QWidget *>(u"contactImportResult_merged"_s), nullptr);
    EXPECT_EQ(clientNames(),
        (QStringList { u"Ana Lima"_s, u"Bruno Sá"_s, u"Zé Oakley"_s, u"Óscar Pereira"_s }));
    // The whole import makes one history entry, and its summary counts the created clients, not
    // the selected contacts.
    const Json history = get(u"/import-batches"_s);
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0]["type"], "contacts");
    EXPECT_EQ(history[0]["source"], "phone_import");
    EXPECT_EQ(history[0]["summary"]["created"], 2);

    click(shown(u"contactImportDone"_s));
    ASSERT_TRUE(waitUntil([this] { return location() == locationOf(routeids::clients); }));
    // The list the user comes back to holds the imported clients.
    EXPECT_TRUE(waitUntil([this] {
        // A value can be present while a reload is still running, so the loading flag is checked
        // as well. Two clients from before and two imported make 4.
        const auto listed = container.read(paginatedClientsProvider);
        return listed.hasValue() && !listed.isLoading() && listed.value().size() == 4;
    }));
}

TEST_F(ContactImportScreenTest, MergingFillsWhatTheClientLacked)
{
    openFromTheClientsList();
    tick("c3");
    continueToThePreview();
    auto *choice = shown<ui::SegmentedButton>(u"contactPreviewStrategyChoice"_s);
    ASSERT_NE(choice, nullptr);
    // The test sets the control and then emits the signal itself, so that the screen hears of the
    // choice. Index 1 is merging, as the description below confirms.
    choice->setSelected({ 1 });
    emit choice->selectionChanged({ 1 });
    EXPECT_EQ(labelText(u"contactPreviewStrategyDescription"_s),
        u"New data will be merged with existing"_s);
    click(shown(u"contactPreviewImport"_s));
    ASSERT_NE(shown(u"contactImportCompleted"_s), nullptr);
    EXPECT_EQ(labelText(u"contactImportResultText_merged"_s), u"Merged: 1"_s);
    // The client keeps the number as it was written before; the contact's "(912) 345-678" does not
    // replace it.
    EXPECT_EQ(get(u"/clients?search=Bruno"_s)[0]["phone"], "+351 912 345 678");
}

TEST_F(ContactImportScreenTest, DeselectingEveryContactInThePreviewStopsTheImport)
{
    openFromTheClientsList();
    tick("c1");
    continueToThePreview();
    // The second tick clears the sole selected contact, this time on the preview's tile.
    tick("c1");
    ASSERT_TRUE(waitUntil([this] {
        // The button must be visible and disabled at once: a hidden one of the same name would
        // prove nothing.
        for (auto *start : window->findChildren<ui::Button *>(u"contactPreviewImport"_s))
            if (start->isVisible() && !start->isEnabled())
                return true;
        return false;
    }));
}

TEST_F(ContactImportScreenTest, ARefusedPermissionOffersToAskAgainOrTheSettings)
{
    // Set before the page opens, because loading starts with the permission.
    contacts->status = ContactsPermissionStatus::denied;
    contacts->answer = ContactsPermissionStatus::denied;
    signInToBackend(true);
    open(locationOf(routeids::clientContactImport), QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_NE(shown(u"contactImportGrant"_s), nullptr);
    // Changed before the click, since the button sends the next request and that request takes
    // this answer.
    contacts->answer = ContactsPermissionStatus::permanentlyDenied;
    click(shown(u"contactImportGrant"_s));
    ASSERT_NE(shown(u"contactImportOpenSettings"_s), nullptr);
    click(shown(u"contactImportOpenSettings"_s));
    ASSERT_TRUE(waitUntil([this] { return contacts->settingsOpened == 1; }));
    // The fake's status is still the permanent refusal and changes through a request alone. The
    // list can therefore appear only if the reopened page asks again.
    contacts->answer = ContactsPermissionStatus::granted;
    open(locationOf(routeids::clientContactImport), QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_NE(shown(u"contactImportList"_s), nullptr);
}

TEST_F(ContactImportScreenTest, AComputerWithoutAddressBookSaysSoWithARetry)
{
    // Overridden before the page is opened, so its first load already uses the desktop source.
    container.overrideWithValue(deviceContactsDataSourceProvider,
        std::shared_ptr<DeviceContactsDataSource>(std::make_shared<DesktopContactsDataSource>()));
    signInToBackend(true);
    open(locationOf(routeids::clientContactImport), QLocale(QLocale::English), QSize(1280, 900));
    auto *error = shown(u"contactImportError"_s);
    ASSERT_NE(error, nullptr);
    // All texts are gathered so that a failure prints what the page said instead.
    QStringList texts;
    for (QLabel *label : error->findChildren<QLabel *>())
        texts.append(label->text());
    EXPECT_TRUE(texts.contains(u"Failed to load contacts"_s)) << texts.join(u'|').toStdString();
}

TEST_F(ContactImportScreenTest, AnImportTheStandInRefusesSaysSo)
{
    // A name longer than any client's: the stand-in refuses the whole import.
    contacts->contacts.append(
        contactimporttest::deviceContact(u"c9"_s, u"Aaron "_s + QString(300, u'x')));
    openFromTheClientsList();
    // The name starts with "Aaron", which puts this tile first in the sorted list.
    tick("c9");
    continueToThePreview();
    click(shown(u"contactPreviewImport"_s));
    auto *error = shown(u"contactImportError"_s);
    ASSERT_NE(error, nullptr);
    QStringList texts;
    for (QLabel *label : error->findChildren<QLabel *>())
        texts.append(label->text());
    EXPECT_TRUE(texts.contains(u"Import failed"_s)) << texts.join(u'|').toStdString();
    // Nothing is left behind by the refused import: neither a client nor a history entry.
    EXPECT_EQ(clientNames(), (QStringList { u"Ana Lima"_s, u"Bruno Sá"_s }));
    EXPECT_TRUE(get(u"/import-batches"_s).empty());
}

} // namespace contactimportscreentest
