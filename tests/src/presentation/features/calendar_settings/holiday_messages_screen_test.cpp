/*
 * Checks how holiday colours are read and written as text, and how a holiday's message is typed,
 * coloured, saved and shown again. The colour functions are called directly; the page is driven by
 * clicks and key strokes on widgets whose object names end in the holiday's date. Two of the page
 * tests sign in to a backend and create their holidays through its API before opening the page.
 * The other two script the replies, to have a save refused or a user who may not edit the company.
 */
#include "../settings/settings_screen_fixture.h"
#include "core/route_ids/workspace_route_ids.h"

#include "data/models/calendar/calendar_settings.h"
#include "presentation/common/widgets/colors/color_swatch_tile.h"
#include "presentation/features/calendar_settings/holiday_messages/holiday_message_colors.h"
#include "presentation/features/calendar_settings/holiday_messages/holiday_message_preview.h"
#include "presentation/features/calendar_settings/holiday_messages/holiday_messages_screen.h"

#include "support/wait.h"

#include "ui/text_field.h"

#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace holidaymessagesscreentest {

using settingstest::Json;
using settingstest::ScriptedReply;
using testsupport::waitUntil;

// A stored text and the colour expected from it, written as 0xAARRGGBB. No value in read means
// that the text must be refused; no value in text means that nothing is stored.
struct StoredColorCase {
    const char *name;
    std::optional<QString> text;
    std::optional<QRgb> read;
};

class HolidayStoredColor : public testing::TestWithParam<StoredColorCase> { };

TEST_P(HolidayStoredColor, ReadsOnlyAHashAndSixDigits)
{
    const std::optional<QColor> read = holidayStoredColor(GetParam().text);
    // Whether there is a colour at all is settled first, since the comparison below dereferences
    // the expected value, which is empty for a refused text.
    ASSERT_EQ(read.has_value(), GetParam().read.has_value());
    if (read)
        EXPECT_EQ(read->rgba(), *GetParam().read);
}

// Six digits give an opaque colour, so #c62828 reads as 0xFFC62828. QColor itself would also take
// the eight digits of #80c62828, with alpha first, but here that form is refused. The case names
// become part of the test names, where googletest allows only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Texts, HolidayStoredColor,
    testing::Values(StoredColorCase { "lowerCase", u"#c62828"_s, 0xFFC62828 },
        StoredColorCase { "upperCase", u"#FFF9C4"_s, 0xFFFFF9C4 },
        StoredColorCase { "none", std::nullopt, std::nullopt },
        StoredColorCase { "withoutHash", u"c62828"_s, std::nullopt },
        StoredColorCase { "withAlpha", u"#80c62828"_s, std::nullopt },
        StoredColorCase { "notHex", u"#zzzzzz"_s, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(HolidayMessageColours, PickedColoursAreStoredInLowerCaseAndTheTextFollowsTheBackground)
{
    // The alpha is dropped, 0x80C62828 becoming #c62828; a text with alpha could not be read back,
    // as only six digits are accepted.
    EXPECT_EQ(holidayColorText(QColor::fromRgba(0x80C62828)), u"#c62828"_s);
    // Entry 2 of the text palette is the light #fff9c4, which serves below as a light background
    // too.
    EXPECT_EQ(holidayColorText(holidayTextPalette().at(2)), u"#fff9c4"_s);
    // Without a stored text colour: black on a light background, white on a dark one.
    EXPECT_EQ(holidayTextColorOn(holidayTextPalette().at(2), std::nullopt).rgba(), 0xFF000000U);
    EXPECT_EQ(
        holidayTextColorOn(holidayBackgroundPalette().at(0), std::nullopt).rgba(), 0xFFFFFFFFU);
    // A stored text colour wins over the one derived: the same dark background that gave white now
    // gives #fff9c4.
    EXPECT_EQ(
        holidayTextColorOn(holidayBackgroundPalette().at(0), u"#fff9c4"_s).rgba(), 0xFFFFF9C4U);
}

class HolidayMessagesScreenTest : public settingstest::SettingsScreenTest {
protected:
    // Looks the widget up again on each round until it exists and is visible, so a click may
    // directly follow an action still taking effect, such as opening a holiday.
    static void clickIn(QWidget *root, const QString &name)
    {
        QWidget *target = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            target = root->findChild<QWidget *>(name);
            return target && target->isVisible();
        })) << name.toStdString();
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    }

    // Sends single key strokes to the inner line edit, so the page sees the edits as they come
    // from a user. Nothing is cleared first, so a field that already holds a message would keep
    // its text.
    void typeMessage(const QString &date, const QString &text)
    {
        ui::TextField *field = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            field = window->findChild<ui::TextField *>(u"holidayMessage_"_s + date);
            return field && field->isVisible();
        }));
        field->lineEdit()->setFocus();
        QTest::keyClicks(field->lineEdit(), text);
    }

    // Asks the backend and not the page, so it shows what was really stored. A user with a company
    // must be signed in, since both are dereferenced here.
    Json storedCalendarSettings()
    {
        const QString id = container.read(authProvider).user->company->id;
        return testsupport::awaitTask(
            container.read(apiClientProvider)->get(u"/companies/"_s + id + u"/settings/calendar"_s))
            .data["data"];
    }
};

TEST_F(HolidayMessagesScreenTest, AHolidayGetsAMessageWithItsColoursSavedAndReadBack)
{
    signInToBackend(true);
    const QString company = container.read(authProvider).user->company->id;
    // The holiday is created before the page is opened, so that it is among the settings the page
    // reads.
    testsupport::awaitTask(container.read(apiClientProvider)
                               ->post(u"/companies/"_s + company + u"/settings/calendar/holidays"_s,
                                   Json { { "date", "2027-12-25" }, { "name", "Christmas" } }));
    open(locationOf(routeids::holidayMessageSettings), QLocale(QLocale::English), QSize(1280, 900));
    clickIn(window, u"holidayHeader_2027-12-25"_s);
    typeMessage(u"2027-12-25"_s, u"Merry Christmas! 10% off cabinets"_s);
    clickIn(window, u"holidayBackground_2e7d32_2027-12-25"_s);
    clickIn(window, u"holidayTextColor_fff9c4_2027-12-25"_s);
    // The preview has to follow the edits before anything is saved. The swatches are named by
    // their colour: clicking 2e7d32 must give the opaque 0xFF2E7D32 as background.
    ASSERT_TRUE(waitUntil([this] {
        auto *preview = window->findChild<HolidayMessagePreview *>(u"holidayPreview_2027-12-25"_s);
        return preview && preview->background().rgba() == 0xFF2E7D32U
            && preview->foreground().rgba() == 0xFFFFF9C4U
            && preview->text() == u"Merry Christmas! 10% off cabinets"_s;
    }));
    clickIn(window, u"holidayMessagesSave"_s);
    ASSERT_TRUE(waitForNoticeContaining(u"Holiday message saved"_s)) << notice().toStdString();

    const Json holiday = storedCalendarSettings()["holidays"][0];
    EXPECT_EQ(holiday["name"], "Christmas");
    EXPECT_EQ(holiday["custom_message"], "Merry Christmas! 10% off cabinets");
    EXPECT_EQ(holiday["message_color"], "#2e7d32");
    EXPECT_EQ(holiday["message_text_color"], "#fff9c4");
    // No last day was picked, so the message must be stored without one.
    EXPECT_TRUE(holiday["active_until"].is_null());

    // Read back on a page opened anew.
    delete window;
    open(locationOf(routeids::holidayMessageSettings), QLocale(QLocale::English), QSize(1280, 900));
    // The holiday is not opened this time, so the message has to be visible on its closed entry,
    // under another object name than the preview of the editor.
    ASSERT_TRUE(waitUntil([this] {
        auto *shown
            = window->findChild<HolidayMessagePreview *>(u"holidayShownMessage_2027-12-25"_s);
        return shown && shown->text() == u"Merry Christmas! 10% off cabinets"_s;
    }));
}

TEST_F(HolidayMessagesScreenTest, ARefusedSaveKeepsTheEditsForTheNextTry)
{
    signInScripted();
    // Starts from the JSON of default settings, so the reply has the fields the model itself
    // writes and the test adds only the holiday.
    Json settings = CalendarSettings {}.toJson();
    settings["holidays"]
        = Json::array({ Json { { "date", "2027-11-25" }, { "name", "Thanksgiving" } } });
    server.script("GET", u"/api/v1/companies/3/settings/calendar"_s,
        ScriptedReply::json(200, { { "data", settings } }));
    open(locationOf(routeids::holidayMessageSettings));
    clickIn(window, u"holidayHeader_2027-11-25"_s);
    typeMessage(u"2027-11-25"_s, u"Closed for Thanksgiving"_s);

    // The page stays open between the two saves and nothing is typed again, so the second one can
    // send only what the page kept after the refusal.
    server.script("PUT", u"/api/v1/companies/3/settings/calendar"_s,
        ScriptedReply::json(422, { { "message", "A message holds at most 200 characters." } }));
    clickIn(window, u"holidayMessagesSave"_s);
    ASSERT_TRUE(waitForNoticeContaining(
        u"Error saving settings: A message holds at most 200 characters."_s))
        << notice().toStdString();
    // The field is looked up after the refusal, so the check also holds if the page has built it
    // anew.
    auto *field = window->findChild<ui::TextField *>(u"holidayMessage_2027-11-25"_s);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), u"Closed for Thanksgiving"_s);

    Json saved = settings;
    saved["holidays"][0]["custom_message"] = "Closed for Thanksgiving";
    server.script("PUT", u"/api/v1/companies/3/settings/calendar"_s,
        ScriptedReply::json(200, { { "data", saved } }));
    clickIn(window, u"holidayMessagesSave"_s);
    ASSERT_TRUE(waitForNoticeContaining(u"Holiday message saved"_s)) << notice().toStdString();
    const auto &requests = server.requests();
    // The log now holds the refused PUT and the accepted one; searching from the end finds the
    // second, whose body shows that the edit was sent again.
    const auto last = std::find_if(requests.rbegin(), requests.rend(),
        [](const testsupport::RecordedRequest &r) { return r.method == "PUT"; });
    ASSERT_NE(last, requests.rend());
    EXPECT_EQ(last->json()["holidays"][0]["custom_message"], "Closed for Thanksgiving");
}

TEST_F(HolidayMessagesScreenTest, AMemberWithoutCompanyEditReadsButCannotChange)
{
    signInScriptedWithoutCompanyEdit();
    Json settings = CalendarSettings {}.toJson();
    // A message and a colour are already stored, so there is something to read for a user who
    // cannot enter anything.
    settings["holidays"] = Json::array({ Json { { "date", "2027-12-25" }, { "name", "Christmas" },
        { "custom_message", "Closed for Christmas" }, { "message_color", "#c62828" } } });
    server.script("GET", u"/api/v1/companies/3/settings/calendar"_s,
        ScriptedReply::json(200, { { "data", settings } }));
    open(locationOf(routeids::holidayMessageSettings));
    clickIn(window, u"holidayHeader_2027-12-25"_s);
    ASSERT_TRUE(waitUntil([this] {
        auto *preview = window->findChild<HolidayMessagePreview *>(u"holidayPreview_2027-12-25"_s);
        return preview && preview->text() == u"Closed for Christmas"_s;
    }));
    // Changing is withheld in three ways: the text field and the colours are there but disabled,
    // the button for the last day is not created at all, and the save bar exists but stays hidden.
    // That is why the checks differ.
    EXPECT_FALSE(find<ui::TextField>("holidayMessage_2027-12-25")->isEnabled());
    EXPECT_FALSE(find<QWidget>("holidayBackground_2e7d32_2027-12-25")->isEnabled());
    EXPECT_EQ(window->findChild<QWidget *>(u"holidayActiveUntilPick_2027-12-25"_s), nullptr);
    EXPECT_FALSE(find<QWidget>("holidayMessagesSaveBar")->isVisible());
}

TEST_F(HolidayMessagesScreenTest, RendersThePage)
{
    signInToBackend(true);
    const QString company = container.read(authProvider).user->company->id;
    for (const Json &holiday : { Json { { "date", "2027-12-25" }, { "name", "Christmas" } },
             Json { { "date", "2027-07-04" }, { "name", "Independence Day" } } })
        testsupport::awaitTask(
            container.read(apiClientProvider)
                ->post(u"/companies/"_s + company + u"/settings/calendar/holidays"_s, holiday));
    // The page's own words, without what the shop typed, are all translated.
    const QSet<QString> typed { u"Christmas"_s, u"Independence Day"_s, u"Feliz Navidad!"_s };
    // Filled in the English rounds, which must therefore stay first in the list. The second width
    // replaces the set of the first, so the other languages are compared with the texts of the
    // narrow English page.
    QSet<QString> english;
    for (const QLocale &locale : { QLocale(QLocale::English),
             QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::Spanish) }) {
        for (const QSize size : { QSize(1280, 720), QSize(700, 720) }) {
            delete window;
            open(locationOf(routeids::holidayMessageSettings), locale, size);
            clickIn(window, u"holidayHeader_2027-12-25"_s);
            typeMessage(u"2027-12-25"_s, u"Feliz Navidad!"_s);
            // Running animations are brought to their end, so that the picture and the labels
            // collected below belong to the settled page.
            testsupport::finishAnimations(*window);
            // Two letters of the locale name are kept, so pt_BR at width 700 gives
            // holiday-messages-pt-700.
            render(u"holiday-messages-"_s + locale.name().left(2) + u'-'
                + QString::number(size.width()));
            QSet<QString> shown;
            // Labels hidden within the window are left out, as are empty ones, since two empty
            // texts would count as an untranslated match.
            for (const QLabel *label : window->findChildren<QLabel *>())
                if (label->isVisibleTo(window) && !label->text().isEmpty())
                    shown.insert(label->text());
            // A text found both here and in the English set has not been translated, unless the
            // shop typed it: "Christmas" may appear in both. The comparison changes the set shown
            // itself, which is harmless because each round builds a new one.
            if (locale.language() == QLocale::English)
                english = shown;
            else
                EXPECT_EQ(shown.intersect(english).subtract(typed), QSet<QString>())
                    << locale.name().toStdString();
        }
    }
}

} // namespace holidaymessagesscreentest
