/*
 * Follows a lead source from its creation to the leads that arrive through its address. The
 * parameterised cases check how a stored field map becomes the dialog's entries and how the
 * entries become the map that is saved. The fixture tests create a source, submit to it like a web
 * form, map a field, renew the address and read the resulting projects from the backend. A failed
 * sample load runs on a scripted server instead. Card pointers are fetched again after changes,
 * because the page rebuilds its cards.
 */
#include "../settings_screen_fixture.h"

#include "core/network/backend_resources.h"
#include "http/failure.h"
#include "presentation/features/settings/company/lead_sources/lead_source_card.h"
#include "presentation/features/settings/company/lead_sources/lead_source_create_dialog.h"
#include "presentation/features/settings/company/lead_sources/lead_source_field_map.h"
#include "presentation/features/settings/company/lead_sources/lead_source_mapping_dialog.h"
#include "presentation/features/settings/company/lead_sources/lead_source_stage_picker.h"
#include "presentation/features/settings/company/lead_sources/lead_sources_screen.h"

#include "support/wait.h"
#include "support/when_shown.h"

#include "ui/buttons/button.h"
#include "ui/dropdown.h"
#include "ui/expansion_tile.h"
#include "ui/list_tile.h"
#include "ui/text_field.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace leadsourcestest {

using settingstest::Json;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

// One round through the mapping dialog without its widgets: the fields that can be mapped and the
// stored map go in, then the entries as opened and the map as saved are compared. The name becomes
// part of the test's name.
struct FieldMapCase {
    const char *name;
    QStringList mappable;
    LeadFieldMap stored;
    // What the user leaves in each entry, in the entries' order; empty keeps what opened.
    QStringList typed;
    LeadFieldMap opened;
    LeadFieldMap saved;
};

class LeadSourceFieldMaps : public testing::TestWithParam<FieldMapCase> { };

TEST_P(LeadSourceFieldMaps, EntriesOpenFromTheStoredMapAndSaveTrimmedWithoutBlanks)
{
    const FieldMapCase &c = GetParam();
    LeadFieldMap entries = mappingEntries(c.mappable, c.stored);
    EXPECT_EQ(entries, c.opened);
    // An empty typed list skips the loop, so the entries are saved as they opened. The list must
    // not be longer than the entries, since it is indexed alongside them.
    for (qsizetype i = 0; i < c.typed.size(); ++i)
        entries[i].second = c.typed[i];
    EXPECT_EQ(fieldMapToSave(entries), c.saved);
}

// The entries follow the mappable fields and not the stored map, so a stored fax field with no
// mappable counterpart gets no entry and is gone after a save. Clearing a stored value, as with
// nome, takes its field out of the map; it does not keep the old value.
INSTANTIATE_TEST_SUITE_P(LeadSources, LeadSourceFieldMaps,
    testing::Values(FieldMapCase { "stored values fill their entries, others open empty",
                        { u"name"_s, u"email"_s, u"phone"_s }, { { u"email"_s, u"mail"_s } }, {},
                        { { u"name"_s, u""_s }, { u"email"_s, u"mail"_s }, { u"phone"_s, u""_s } },
                        { { u"email"_s, u"mail"_s } } },
        FieldMapCase { "spaces are trimmed and blank entries left out", { u"name"_s, u"email"_s },
            {}, { u"  your-name "_s, u"   "_s }, { { u"name"_s, u""_s }, { u"email"_s, u""_s } },
            { { u"name"_s, u"your-name"_s } } },
        FieldMapCase { "all blank saves an empty map", { u"name"_s }, { { u"name"_s, u"nome"_s } },
            { u""_s }, { { u"name"_s, u"nome"_s } }, {} },
        FieldMapCase { "a stored field the backend no longer fills is dropped", { u"name"_s },
            { { u"fax"_s, u"f"_s } }, {}, { { u"name"_s, u""_s } }, {} }),
    [](const auto &info) {
        // Test names may hold only letters, digits and underscores, so spaces become underscores
        // and commas are dropped. Two cases whose names end up equal would be rejected.
        QString name = QString::fromLatin1(info.param.name);
        name.replace(u' ', u'_').remove(u',');
        return name.toStdString();
    });

class LeadSourcesTest : public settingstest::SettingsScreenTest {
protected:
    void openLeadSources()
    {
        open(u"/settings/lead-sources"_s, QLocale(QLocale::English), QSize(1280, 900));
        ASSERT_NE(find<LeadSourcesScreen>("leadSourcesScreen"), nullptr);
    }

    Json backendGet(const QString &path)
    {
        return testsupport::awaitTask(container.read(apiClientProvider)->get(path)).data["data"];
    }

    // A web form's submission to the address; the stand-in asks for no session there.
    void submit(const QString &endpointUrl, const Json &fields)
    {
        const QString path = endpointUrl.mid(endpointUrl.indexOf(u"/lead-sources/hook/"_s));
        testsupport::awaitTask(container.read(apiClientProvider)->post(path, fields));
    }

    // Waits for a card, opens its tile and returns it, or null if none came in time. It uses
    // EXPECT because the ASSERT macros return without a value, which a function with a result
    // cannot do; callers check the pointer themselves.
    LeadSourceCard *openedCard()
    {
        LeadSourceCard *card = nullptr;
        EXPECT_TRUE(waitUntil([&] {
            card = window->findChild<LeadSourceCard *>();
            return card != nullptr;
        }));
        if (card)
            card->tile()->setExpanded(true);
        return card;
    }

    static void clickIn(QWidget *root, const QString &name)
    {
        auto *button = root->findChild<QAbstractButton *>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }
};

TEST_F(LeadSourcesTest, ASourceIsCreatedWithAColumnReceivesALeadIsMappedAndRenewed)
{
    signInToBackend(true);
    // The column is made before the page opens, so that the create dialog can offer it.
    const Json stage = testsupport::awaitTask(
        container.read(apiClientProvider)
            ->post(u"/kanban-stages"_s, Json { { "name", "Measured" }, { "slug", "measured" } }))
                           .data["data"];
    const std::string stageId = stage["id"].get<std::string>();
    openLeadSources();
    ASSERT_TRUE(waitUntil([this] { return window->findChild<QWidget *>(u"leadSourcesEmpty"_s); }));

    testsupport::whenShown<LeadSourceCreateDialog>([](LeadSourceCreateDialog *dialog) {
        QTest::keyClicks(dialog->nameField()->lineEdit(), u"  Landing page "_s);
        ui::Dropdown *column = dialog->stagePicker()->dropdown();
        // The columns load after the dialog shows. Choosing before there is more than one entry
        // would find no "Measured", and findText would return -1.
        ASSERT_TRUE(waitUntil([column] { return column->comboBox()->count() > 1; }));
        column->setCurrentIndex(column->comboBox()->findText(u"Measured"_s));
        QTest::mouseClick(dialog->createButton(), Qt::LeftButton);
    });
    clickIn(window, u"leadSourcesNew"_s);
    LeadSourceCard *card = openedCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->source().name, u"Landing page"_s);
    EXPECT_EQ(card->source().kanbanStageId, QString::fromStdString(stageId));
    EXPECT_EQ(card->tile()->header()->subtitle(), u"Waiting for the first submission"_s);

    // The list the card came from gives no address; the create's reply did.
    EXPECT_TRUE(backendGet(u"/lead-sources"_s)[0]["endpoint_url"].is_null());
    clickIn(card, u"leadSourceCopy"_s);
    const QString address = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(address.contains(u"/lead-sources/hook/"_s)) << address.toStdString();
    // The button must copy the address the card holds. The string is kept, as the test later
    // submits to it both before and after the renewal.
    EXPECT_EQ(address, card->source().endpointUrl);
    EXPECT_TRUE(waitForNoticeContaining(u"Copied"_s));

    // No map exists yet, so the lead takes its title from full_name, and the cliente field has no
    // effect on it. The project must also land in the column chosen at creation.
    submit(address, Json { { "full_name", "Ana Lima" }, { "cliente", "Rui Pires" } });
    bool inColumn = false;
    for (const Json &project : backendGet(u"/projects?per_page=50"_s))
        inColumn |= project["title"] == "Ana Lima" && project["kanban_stage_id"] == stageId;
    EXPECT_TRUE(inColumn);

    // The sample's fields show in the mapping dialog; its entry names the form field.
    bool mapped = false;
    testsupport::whenShown<LeadSourceMappingDialog>([&](LeadSourceMappingDialog *dialog) {
        ASSERT_TRUE(waitUntil([dialog] { return !dialog->isLoading(); }));
        ASSERT_TRUE(dialog->findChild<QWidget *>(u"leadSourceSampleFields"_s));
        ASSERT_FALSE(dialog->entries().isEmpty());
        EXPECT_EQ(dialog->entries()[0].first, u"name"_s);
        // The first entry is the lead's name, and typing " cliente " says which form field fills
        // it. The spaces are trimmed, so the stored map is name to cliente.
        QTest::keyClicks(dialog->entries()[0].second->lineEdit(), u" cliente "_s);
        QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
        mapped = true;
    });
    // A web form's post tells the program nothing; once the sources are read again the card
    // counts the submission.
    container.resourcesChanged({ backendresource::leadSources });
    ASSERT_TRUE(waitUntil([&] {
        card = window->findChild<LeadSourceCard *>();
        return card && card->source().receivedCount == 1;
    }));
    card->tile()->setExpanded(true);
    clickIn(card, u"leadSourceMapping"_s);
    // The callback sets the flag after its click on save, so a step that failed inside it shows up
    // here as a timeout.
    ASSERT_TRUE(waitUntil([&] { return mapped; }));
    ASSERT_TRUE(waitUntil([this] {
        const Json sources = backendGet(u"/lead-sources"_s);
        return !sources.empty() && sources[0]["field_map"] == Json { { "name", "cliente" } };
    }));

    // The saved map's change notice builds the cards again, this one still open.
    ASSERT_TRUE(waitUntil([&] {
        // The page may replace the card at any change, so it is looked up on each try until one
        // carries the new map.
        card = window->findChild<LeadSourceCard *>();
        return card && !card->source().fieldMap.isEmpty();
    }));
    EXPECT_TRUE(card->tile()->isExpanded());
    confirm([&] { clickIn(card, u"leadSourceRegenerate"_s); }, true);
    // A changed address on the card is the sign that the renewal has come through; the old one is
    // still in address for the next check.
    ASSERT_TRUE(waitUntil([&] {
        card = window->findChild<LeadSourceCard *>();
        return card && card->source().endpointUrl != address;
    }));
    // The old address must stop working once it is renewed, and the submission to the new one must
    // go through.
    EXPECT_THROW(submit(address, Json { { "name", "Late" } }), http::Failure);
    // This form sends nothing but cliente, so a project titled Rui Pires can come from the saved
    // map alone. The first submission carried the same value but was titled Ana Lima.
    submit(card->source().endpointUrl, Json { { "cliente", "Rui Pires" } });
    bool mappedLead = false;
    for (const Json &project : backendGet(u"/projects?per_page=50"_s))
        mappedLead |= project["title"] == "Rui Pires";
    EXPECT_TRUE(mappedLead);
}

TEST_F(LeadSourcesTest, MappingSaveStaysOffUntilTheSampleLoadsAndAfterItFailed)
{
    signInScripted();
    // The source already has a stored map, name to nome. The dialog has no entries while the
    // sample is missing, so a save at that point would have none of this to send back.
    server.script("GET", u"/api/v1/lead-sources"_s,
        ScriptedReply::json(200,
            Json { { "success", true },
                { "data",
                    Json::array({ Json { { "id", "4" }, { "name", "Form" },
                        { "endpoint_url", "https://api.test/lead-sources/hook/abc" },
                        { "field_map", Json { { "name", "nome" } } } } }) } }));
    server.script("GET", u"/api/v1/kanban-stages"_s,
        ScriptedReply::json(200, Json { { "success", true }, { "data", Json::array() } }));
    server.script("GET", u"/api/v1/lead-sources/4/last-payload"_s,
        ScriptedReply::json(500, Json { { "message", "down" } }));
    openLeadSources();
    LeadSourceCard *card = openedCard();
    ASSERT_NE(card, nullptr);
    LeadSourceMappingDialog *shown = nullptr;
    bool checkedWhileLoading = false;
    testsupport::whenShown<LeadSourceMappingDialog>([&](LeadSourceMappingDialog *dialog) {
        shown = dialog;
        // True if the sample has already loaded or if save is disabled, so a fast reply does not
        // fail the test. It is false just when the dialog is still loading with save enabled.
        checkedWhileLoading = !dialog->isLoading() || !dialog->saveButton()->isEnabled();
    });
    clickIn(card, u"leadSourceMapping"_s);
    ASSERT_TRUE(waitUntil([&] { return shown && !shown->isLoading(); }));
    EXPECT_TRUE(checkedWhileLoading);
    EXPECT_TRUE(shown->findChild<QWidget *>(u"leadSourceNoSample"_s));
    EXPECT_TRUE(shown->entries().isEmpty());
    EXPECT_FALSE(shown->saveButton()->isEnabled());
    // The click on the disabled button must send nothing. The count stays 0 although the sample
    // was requested, since that request went to the longer last-payload path.
    QTest::mouseClick(shown->saveButton(), Qt::LeftButton);
    EXPECT_EQ(requestsFor(u"/lead-sources/4"_s), 0);
    // The dialog is still open after the checks, so it is closed here before the test ends.
    QTest::mouseClick(shown->cancelButton(), Qt::LeftButton);
}

// A source made outside this session shows no address and offers a new one instead.
TEST_F(LeadSourcesTest, RendersLightAndDark)
{
    signInToBackend(true);
    // Posting through the client skips the create dialog, so the page does not learn the address
    // from a reply. The card then has no copy button, but a note in its place and the button for a
    // new address.
    testsupport::awaitTask(
        container.read(apiClientProvider)
            ->post(u"/lead-sources"_s, Json { { "name", "Kitchen remodel page" } }));
    for (const QLocale &locale : { QLocale(QLocale::English),
             QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::Spanish) }) {
        // Each language is drawn wide and narrow, and the width goes into the image name, as in
        // lead-sources-en-700, so the two do not overwrite each other.
        for (const QSize size : { QSize(1280, 720), QSize(700, 720) }) {
            delete window;
            open(u"/settings/lead-sources"_s, locale, size);
            LeadSourceCard *card = openedCard();
            ASSERT_NE(card, nullptr);
            EXPECT_EQ(card->findChild<QAbstractButton *>(u"leadSourceCopy"_s), nullptr);
            EXPECT_NE(card->findChild<QWidget *>(u"leadSourceEndpointHidden"_s), nullptr);
            EXPECT_NE(card->findChild<QAbstractButton *>(u"leadSourceRegenerate"_s), nullptr);
            testsupport::finishAnimations(*window);
            render(u"lead-sources-"_s + locale.name().left(2) + u"-"_s
                + QString::number(size.width()));
        }
    }
}

} // namespace leadsourcestest
