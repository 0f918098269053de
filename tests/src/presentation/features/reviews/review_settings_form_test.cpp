/*
 * Pins down the rules that lie between the stored review settings and the form that edits them.
 * Stored JSON becomes a form, the delay and subject are judged as typed text, and the form turns
 * back into settings to save or into the HTML snippet for a website. These are plain function
 * calls with no window or server, taking the language as an argument where texts depend on it. The
 * last test also runs python3 as an outside program to parse the snippet.
 */
#include "presentation/features/reviews/settings/review_settings_form.h"

#include "core/errors/app_exception.h"
#include "l10n/app_localizations.h"

#include "support/outside_program.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace reviewsettingsformtest {

using Json = nlohmann::ordered_json;

// Two languages are needed because the default email subject is a translated text: what counts as
// the default in one is a custom subject in the other.
const AppLocalizations kEnglish(u"en"_s);
const AppLocalizations kPortuguese(u"pt"_s, u"BR"_s);

TEST(ReviewSettingsFormFill, StoredSettingsWithoutOptionalFieldsShowTheDefaults)
{
    const ReviewSettings stored = ReviewSettings::fromJson(Json::object());
    const ReviewSettingsForm form
        = ReviewSettingsForm::fromStored(stored, u"Marcenaria São José"_s);
    // The comparison proves that an empty object leaves the form's own defaults in place. It would
    // still pass if those defaults changed, so the lines below state them one by one.
    EXPECT_EQ(form, (ReviewSettingsForm { .placeName = u"Marcenaria São José"_s }));
    EXPECT_TRUE(form.requestsOn);
    EXPECT_EQ(form.delayText, u"24"_s);
    EXPECT_EQ(form.minimumRating, 4);
    EXPECT_FALSE(form.widgetOn);
    EXPECT_EQ(form.widgetTheme, u"light"_s);
    EXPECT_EQ(form.widgetLayout, u"list"_s);
    EXPECT_EQ(form.widgetMaxReviews, 5);
    EXPECT_TRUE(form.widgetShowRating && form.widgetShowDate);
}

TEST(ReviewSettingsFormFill, StoredValuesFillEveryControl)
{
    // The values are chosen to differ from the defaults checked above, such as 48 hours against 24
    // and "carousel" against "list", so a field that was not carried over would show.
    const ReviewSettings stored = ReviewSettings::fromJson(Json { { "google_place_id", "ChIJ-oak" },
        { "review_request_enabled", false }, { "review_request_delay_hours", 48 },
        { "review_minimum_rating", 3 }, { "review_auto_ticket_enabled", false },
        { "review_widget_enabled", true }, { "review_custom_message", "Obrigado pela confiança!" },
        { "review_widget_theme", "dark" }, { "review_widget_layout", "carousel" },
        { "review_widget_max_reviews", 10 }, { "review_widget_show_rating", false },
        { "review_widget_show_date", false }, { "review_email_subject", "Sua cozinha nova" } });
    EXPECT_EQ(ReviewSettingsForm::fromStored(stored, std::nullopt),
        (ReviewSettingsForm { .placeId = u"ChIJ-oak"_s,
            .delayText = u"48"_s,
            .subjectText = u"Sua cozinha nova"_s,
            .messageText = u"Obrigado pela confiança!"_s,
            .requestsOn = false,
            .minimumRating = 3,
            .autoTicket = false,
            .widgetOn = true,
            .widgetTheme = u"dark"_s,
            .widgetLayout = u"carousel"_s,
            .widgetMaxReviews = 10,
            .widgetShowRating = false,
            .widgetShowDate = false }));
}

struct DelayCase {
    const char *name;
    const char *typed;
    const char *problem; // empty: the delay saves
};

class DelayRule : public testing::TestWithParam<DelayCase> { };

TEST_P(DelayRule, AcceptsWholeHoursFromNoneToAMonth)
{
    // The result is the message to show, or nullopt when the delay can be saved. An empty expected
    // text stands for nullopt, so the pointer itself must never be null.
    const std::optional<QString> problem
        = delayProblem(QString::fromUtf8(GetParam().typed), kEnglish);
    if (*GetParam().problem)
        EXPECT_EQ(problem, QString::fromUtf8(GetParam().problem));
    else
        EXPECT_EQ(problem, std::nullopt);
}

// Both ends of the range are allowed: 0 and 720, which is 30 days of 24 hours, while 721 is
// refused. The twenty-digit number does not fit in 64 bits and must still get the range message,
// not the one for an empty field.
INSTANTIATE_TEST_SUITE_P(Cases, DelayRule,
    testing::Values(DelayCase { "empty", "", "Please enter a delay" },
        DelayCase { "zero", "0", "" }, DelayCase { "month", "720", "" },
        DelayCase { "aboveMonth", "721", "Please enter a value between 0 and 720" },
        DelayCase { "huge", "99999999999999999999", "Please enter a value between 0 and 720" }),
    [](const auto &info) { return std::string(info.param.name); });

struct SubjectCase {
    const char *name;
    const char *typed;
    bool portuguese;
    // No value means that nothing is stored, which is different from storing an empty text.
    std::optional<const char *> stored;
};

class SubjectRule : public testing::TestWithParam<SubjectCase> { };

TEST_P(SubjectRule, StoresNoBlankOrDefaultSubject)
{
    const AppLocalizations &l10n = GetParam().portuguese ? kPortuguese : kEnglish;
    const std::optional<QString> subject
        = customEmailSubject(QString::fromUtf8(GetParam().typed), l10n);
    if (GetParam().stored)
        EXPECT_EQ(subject, QString::fromUtf8(*GetParam().stored));
    else
        EXPECT_EQ(subject, std::nullopt);
}

// The subject is trimmed before it is compared, so the English default with blanks around it still
// counts as the default. Only the default of the current language is dropped: the English one
// typed under Portuguese is stored as the user's own subject.
INSTANTIATE_TEST_SUITE_P(Cases, SubjectRule,
    testing::Values(SubjectCase { "blanks", "   ", false, std::nullopt },
        SubjectCase { "englishDefault", "  How was your experience? ", false, std::nullopt },
        SubjectCase { "portugueseDefault", "Como foi sua experiência?", true, std::nullopt },
        SubjectCase { "englishDefaultInPortuguese", "How was your experience?", true,
            "How was your experience?" },
        SubjectCase {
            "ownTrimmed", "  Sua cozinha ficou pronta! ", true, "Sua cozinha ficou pronta!" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ReviewSettingsSave, SendsTheFormAsEditedWithNoReviewAddress)
{
    ReviewSettingsForm form { .placeId = std::nullopt,
        .delayText = u"72"_s,
        .subjectText = u"How was your experience?"_s,
        .messageText = u"   "_s,
        .minimumRating = 3,
        .widgetOn = true,
        .widgetTheme = u"dark"_s,
        .widgetMaxReviews = 15 };
    // The 24 is the delay stored before. The form has 72 typed in, so the typed value must win
    // over it.
    const ReviewSettings saved = settingsToSave(form, 24, kEnglish);
    EXPECT_EQ(saved.googlePlaceId, std::nullopt) << "a removed link is sent as none";
    EXPECT_EQ(saved.reviewRequestDelayHours, 72);
    EXPECT_EQ(saved.reviewEmailSubject, std::nullopt) << "the default subject is never stored";
    EXPECT_EQ(saved.reviewCustomMessage, u"   "_s) << "a message of blanks is sent unchanged";
    EXPECT_EQ(saved.reviewMinimumRating, 3);
    EXPECT_EQ(saved.reviewWidgetTheme, u"dark"_s);
    EXPECT_EQ(saved.reviewWidgetMaxReviews, 15);
    // The form has no field for these two, so they leave as false and none.
    EXPECT_FALSE(saved.canRequestReview);
    EXPECT_EQ(saved.googleReviewUrl, std::nullopt);
    // Only a truly empty message becomes none. Blanks are kept here, unlike in the subject, where
    // blanks alone are stored as nothing.
    form.messageText.clear();
    EXPECT_EQ(settingsToSave(form, 24, kEnglish).reviewCustomMessage, std::nullopt);
}

struct HiddenDelayCase {
    const char *name;
    bool requestsOn;
    const char *typed;
    std::optional<qint64> sent; // none: the save fails
};

class HiddenDelay : public testing::TestWithParam<HiddenDelayCase> { };

TEST_P(HiddenDelay, AnEmptyDelayOfASwitchedOffSectionKeepsTheStoredOne)
{
    // The section's switch and its delay text are all that vary here; the remaining fields keep
    // their defaults.
    const ReviewSettingsForm form { .delayText = QString::fromLatin1(GetParam().typed),
        .requestsOn = GetParam().requestsOn };
    // The stored delay passed in is 36, not the form's default of 24, so a result of 36 can only
    // come from that argument.
    if (GetParam().sent)
        EXPECT_EQ(settingsToSave(form, 36, kEnglish).reviewRequestDelayHours, *GetParam().sent);
    else
        EXPECT_THROW(settingsToSave(form, 36, kEnglish), AppException);
}

// Switched off and empty gives the stored 36. Switched off with 12 typed still sends 12, because
// the fallback is for an empty field only. Switched on and empty fails.
INSTANTIATE_TEST_SUITE_P(Cases, HiddenDelay,
    testing::Values(HiddenDelayCase { "hiddenEmpty", false, "", 36 },
        HiddenDelayCase { "hiddenTyped", false, "12", 12 },
        HiddenDelayCase { "shownEmpty", true, "", std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ReviewWidgetSnippet, WritesTheTenLinesWithTheUnsavedOptions)
{
    // The rating option is left out on purpose: its default of true must be written as
    // data-show-rating="true" next to the date option's "false".
    const ReviewSettingsForm form { .widgetTheme = u"dark"_s,
        .widgetLayout = u"grid"_s,
        .widgetMaxReviews = 10,
        .widgetShowDate = false };
    const QStringList lines
        = reviewWidgetSnippet(form, u"42"_s, u"https://api.torvanel.com"_s).split(u'\n');
    // The whole text is compared line by line, including the indentation and the place where the
    // opening div tag ends, after its last attribute.
    EXPECT_EQ(lines,
        (QStringList { u"<!-- Torvanel Reviews Widget -->"_s, u"<div id=\"tv-reviews-widget\" "_s,
            u"     data-company-id=\"42\""_s, u"     data-theme=\"dark\""_s,
            u"     data-layout=\"grid\""_s, u"     data-limit=\"10\""_s,
            u"     data-show-rating=\"true\""_s, u"     data-show-date=\"false\">"_s, u"</div>"_s,
            u"<script src=\"https://api.torvanel.com/widget/reviews.js\" async></script>"_s }));
    // Without a company id the attribute is still written, with a marker text in its place.
    EXPECT_TRUE(reviewWidgetSnippet(form, std::nullopt, u"https://api.torvanel.com"_s)
                    .contains(u"data-company-id=\"YOUR_COMPANY_ID\""_s));
}

// A browser's parser reads the snippet: a stored value with quotes and brackets stays inside
// its own attribute and adds no element or attribute of its own.
TEST(ReviewWidgetSnippet, AValueWithAQuoteStaysInsideItsAttribute)
{
    // The theme would close its attribute and add an onload of its own; the layout would close the
    // whole tag and open a script. Both must come out as plain attribute text.
    const ReviewSettingsForm form { .widgetTheme = u"dark\" onload=\"alert(1)"_s,
        .widgetLayout = u"list\"><script>x()</script>"_s };
    const QString snippet = reviewWidgetSnippet(form, u"7\"&'"_s, u"https://api.torvanel.com"_s);
    // The snippet is passed as a program argument and not pasted into the Python source, so its
    // quotes need no second escaping. The parser undoes the HTML escaping, which lets the values
    // be compared with the originals.
    const auto run = testsupport::runProgram(u"python3"_s,
        { u"-c"_s,
            u"import sys, json\n"
            "from html.parser import HTMLParser\n"
            "class Reader(HTMLParser):\n"
            "    def __init__(self):\n"
            "        super().__init__()\n"
            "        self.tags = []\n"
            "    def handle_starttag(self, tag, attrs):\n"
            "        self.tags.append([tag, dict(attrs)])\n"
            "reader = Reader()\n"
            "reader.feed(sys.argv[1])\n"
            "print(json.dumps(reader.tags))"_s,
            snippet });
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const Json tags = Json::parse(run.out.toStdString());
    // Exactly two start tags are expected, the div and the script that loads the widget. A layout
    // value that broke out of its attribute would add a third.
    ASSERT_EQ(tags.size(), 2u) << tags.dump();
    EXPECT_EQ(tags[0][0], "div");
    // The id and six data attributes make seven. An onload that escaped from the theme value would
    // make eight.
    EXPECT_EQ(tags[0][1].size(), 7u) << tags.dump();
    EXPECT_EQ(tags[0][1]["id"], "tv-reviews-widget");
    EXPECT_EQ(tags[0][1]["data-company-id"], "7\"&'");
    EXPECT_EQ(tags[0][1]["data-theme"], "dark\" onload=\"alert(1)");
    EXPECT_EQ(tags[0][1]["data-layout"], "list\"><script>x()</script>");
    EXPECT_EQ(tags[1][0], "script");
    EXPECT_EQ(tags[1][1]["src"], "https://api.torvanel.com/widget/reviews.js");
}

} // namespace reviewsettingsformtest
