/*
 * Checks schedule templates from the naming of a copy up to the settings page. The first part is a
 * table of names run through templateCopyName. The rest opens the page in a window: one test
 * drives it by mouse and keys against a backend and compares the rows with what the API returns,
 * one scripts the replies to show an error and its retry, and one draws the page in several
 * languages and widths. Widgets are found by object names that end in the template's id, so a test
 * needs the id before it can reach a row.
 */
#include "../settings/home_row_click.h"
#include "../settings/settings_screen_fixture.h"
#include "core/route_ids/workspace_route_ids.h"

#include "presentation/common/calendar/forms/create_activity_dialog.h"
#include "presentation/features/calendar_settings/schedule_templates/schedule_templates_settings_screen.h"
#include "presentation/features/calendar_settings/schedule_templates/template_copy_name.h"
#include "presentation/features/calendar_settings/schedule_templates/template_step_chip.h"

#include "support/wait.h"

#include "ui/text_field.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace scheduletemplatesscreentest {

using settingstest::Json;
using settingstest::ScriptedReply;
using testsupport::waitUntil;

// One row of the table: name labels the case in the test output, templateName goes in, and kept
// tells how much of it must stand before the suffix.
struct CopyNameCase {
    const char *name;
    QString templateName;
    qsizetype kept; // the characters of the name the copy keeps
};

class TemplateCopyName : public testing::TestWithParam<CopyNameCase> { };

// Characters as the backend counts them: a character outside the basic plane is one, never
// split in the halves that stand for it.
TEST_P(TemplateCopyName, StaysWithinOneHundredCharacters)
{
    // The suffix is 7 characters long, space and brackets included, which leaves 93 of the 100 for
    // the name.
    const QString suffix = u" (Copy)"_s;
    const QString copy = templateCopyName(GetParam().templateName, suffix);
    // One element per character, whereas QString counts an emoji like U+1F60A as two units. The
    // expected text is built from this list so that kept means characters.
    const QList<uint> name = GetParam().templateName.toUcs4();
    EXPECT_EQ(copy, QString::fromUcs4(name.constData(), GetParam().kept) + suffix);
    EXPECT_LE(copy.toUcs4().size(), 100);
    // Fails when a cut leaves one half of a surrogate pair behind.
    EXPECT_TRUE(copy.isValidUtf16());
}

// The edge lies at 93: a name of 93 stays whole and one of 94 loses its last character. With 92
// letters and two emojis the 93rd character is the first emoji, which must survive with both its
// halves. Fifty emojis take 100 UTF-16 units but are 50 characters, so nothing is cut although a
// count of units would have shortened them.
INSTANTIATE_TEST_SUITE_P(Names, TemplateCopyName,
    testing::Values(CopyNameCase { "short", QString(12, u'k'), 12 },
        CopyNameCase { "fitsExactly", QString(93, u'k'), 93 },
        CopyNameCase { "oneOver", QString(94, u'k'), 93 },
        CopyNameCase { "long", QString(140, u'k'), 93 },
        CopyNameCase { "cutNextToAnEmoji", QString(92, u'k') + u"\U0001F60A\U0001F60A"_s, 93 },
        CopyNameCase {
            "emojisThatFitAsCharacters", QString(50, u'x').replace(u'x', u"\U0001F6E0"_s), 50 }),
    [](const auto &info) { return std::string(info.param.name); });

class ScheduleTemplatesScreenTest : public settingstest::SettingsScreenTest {
protected:
    // Asks the API anew at each call and waits for the answer, so a waitUntil around it polls what
    // is stored and not what the page shows.
    Json storedTemplates()
    {
        return testsupport::awaitTask(
            container.read(apiClientProvider)->get(u"/schedule-templates"_s))
            .data["data"];
    }

    // Waits until the button exists and is visible, then presses its centre. The assertion leaves
    // this helper alone: after a timeout the calling test still goes on. The root must not be
    // null.
    static void clickIn(QWidget *root, const QString &name)
    {
        QAbstractButton *button = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            button = root->findChild<QAbstractButton *>(name);
            return button && button->isVisible();
        })) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    // Gives the id as text whether the JSON holds a string or a number, so 4 and "4" both lead to
    // the same object name.
    static QString idOf(const Json &value)
    {
        return QString::fromStdString(
            value.is_string() ? value.get<std::string>() : std::to_string(value.get<qint64>()));
    }
};

TEST_F(ScheduleTemplatesScreenTest, ATemplateOfTwoStepsIsMadeDuplicatedAndDeleted)
{
    signInToBackend(true);
    open(locationOf(routeids::settings), QLocale(QLocale::English), QSize(1280, 900));
    settingstest::clickHomeRow(window, u"Schedule templates"_s);
    // The empty state also proves the starting point: the counts of 1 and 2 further down hold
    // because nothing was stored before.
    ASSERT_TRUE(waitUntil([this] {
        auto *empty = window->findChild<QWidget *>(u"scheduleTemplatesEmpty"_s);
        return empty && empty->isVisible();
    }));

    clickIn(window, u"scheduleTemplatesAdd"_s);
    CreateActivityDialog *dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        dialog = window->findChild<CreateActivityDialog *>(u"createActivityDialog"_s);
        return dialog && dialog->isVisible();
    }));
    clickIn(dialog, u"createActivityAddTab"_s);
    ui::TextField *offset = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        offset = dialog->findChild<ui::TextField *>(u"linkedActivityOffsetDays"_s);
        return offset && offset->isVisible();
    }));
    // Typed keys are added to the text already in the field, so it is emptied first; otherwise the
    // offset would not be a plain 3.
    offset->lineEdit()->clear();
    QTest::keyClicks(offset->lineEdit(), u"3"_s);
    auto *name = dialog->findChild<ui::TextField *>(u"scheduleTemplateName"_s);
    ASSERT_NE(name, nullptr);
    QTest::keyClicks(name->lineEdit(), u"Kitchen install"_s);
    clickIn(dialog, u"createActivityCreate"_s);
    // The dialog saves asynchronously, so the count is awaited before element 0 is read.
    ASSERT_TRUE(waitUntil([this] { return storedTemplates().size() == 1U; }));
    const Json stored = storedTemplates()[0];
    // One tab was added, yet two steps are stored: the dialog brings the first one itself.
    ASSERT_EQ(stored["items"].size(), 2U);
    const QString id = idOf(stored["id"]);

    QWidget *steps = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        steps = window->findChild<QWidget *>(u"scheduleTemplateSteps_"_s + id);
        return steps && steps->findChildren<TemplateStepChip *>().size() == 2;
    }));
    // The step at offset 0 shows no plus sign, the one at offset 3 ends in "+3d", and that 3 is
    // also the number of days in the summary.
    const auto chips = steps->findChildren<TemplateStepChip *>();
    EXPECT_FALSE(chips.at(0)->text().contains(u'+'));
    EXPECT_TRUE(chips.at(1)->text().endsWith(u" +3d"_s)) << chips.at(1)->text().toStdString();
    EXPECT_EQ(window->findChild<QLabel *>(u"scheduleTemplateSummary_"_s + id)->text(),
        u"2 activities, 3 days"_s);

    clickIn(window, u"scheduleTemplateDuplicate_"_s + id);
    ASSERT_TRUE(waitForNoticeContaining(u"Saved successfully"_s)) << notice().toStdString();
    ASSERT_TRUE(waitUntil([this] { return storedTemplates().size() == 2U; }));
    // The copy is picked out by not having the first template's id, so the order in which the API
    // lists the two does not matter.
    Json copy;
    for (const Json &entry : storedTemplates()) {
        if (idOf(entry["id"]) != id)
            copy = entry;
    }
    EXPECT_EQ(copy["name"], "Kitchen install (Copy)");
    EXPECT_EQ(copy["items"].size(), 2U);

    confirm([this, id] { clickIn(window, u"scheduleTemplateDelete_"_s + id); }, true);
    ASSERT_TRUE(waitForNoticeContaining(u"Deleted successfully"_s)) << notice().toStdString();
    ASSERT_TRUE(waitUntil([this] { return storedTemplates().size() == 1U; }));
    // The stored record and the row go at different moments, so the row's disappearance is awaited
    // on its own.
    ASSERT_TRUE(waitUntil([this, id] {
        return window->findChild<QWidget *>(u"scheduleTemplate_"_s + id) == nullptr;
    }));
}

TEST_F(ScheduleTemplatesScreenTest, AFailedReadShowsItsErrorAndTheRetryReadsAgain)
{
    signInScripted();
    // The failure has to be scripted before the page opens, because opening it starts the read.
    server.script("GET", u"/api/v1/schedule-templates"_s,
        ScriptedReply::json(500, { { "message", "Database unavailable" } }));
    open(locationOf(routeids::scheduleTemplates));
    ASSERT_TRUE(waitUntil([this] {
        auto *error = window->findChild<QWidget *>(u"scheduleTemplatesError"_s);
        return error && error->isVisible();
    }));
    const Json steps
        = Json::array({ Json { { "activity_type", "measurement" }, { "offset_days", 0 } },
            Json { { "activity_type", "crane_lift" }, { "offset_days", 14 } } });
    const Json fullJob { { "id", 4 }, { "name", "Full job" }, { "items", steps } };
    // Scripted after the error is on screen and before the retry is pressed, so that the first
    // read gets the 500 and the second this template.
    server.script("GET", u"/api/v1/schedule-templates"_s,
        ScriptedReply::json(200, Json { { "data", Json::array({ fullJob }) } }));
    clickIn(window->findChild<QWidget *>(u"scheduleTemplatesError"_s), u"errorStateRetry"_s);
    ASSERT_TRUE(waitUntil([this] {
        auto *summary = window->findChild<QLabel *>(u"scheduleTemplateSummary_4"_s);
        return summary && summary->text() == u"2 activities, 14 days"_s;
    }));
    // A key known nowhere shows as itself.
    const auto chips = window->findChild<QWidget *>(u"scheduleTemplateSteps_4"_s)
                           ->findChildren<TemplateStepChip *>();
    // Stops the test here when a chip is missing, since at(1) on a shorter list would be out of
    // range.
    ASSERT_EQ(chips.size(), 2);
    EXPECT_EQ(chips.at(1)->text(), u"crane_lift +14d"_s);
}

TEST_F(ScheduleTemplatesScreenTest, RendersThePage)
{
    signInToBackend(true);
    // Stored before the first window opens, so each pass of the loop finds a template to draw.
    testsupport::awaitTask(
        container.read(apiClientProvider)
            ->post(u"/schedule-templates"_s,
                Json { { "name", "Full kitchen job" },
                    { "description", "From measuring to the punch list" },
                    { "items",
                        Json::array({ Json { { "activity_type", "measurement" },
                                          { "offset_days", 0 } },
                            Json { { "activity_type", "fabrication" }, { "offset_days", 5 } },
                            Json { { "activity_type", "install" }, { "offset_days", 14 } } }) } }));
    // Three languages at two widths make six pictures, named by language and width: Brazilian
    // Portuguese at 700 gives "schedule-templates-pt-700".
    for (const QLocale &locale : { QLocale(QLocale::English),
             QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::Spanish) }) {
        for (const QSize size : { QSize(1280, 720), QSize(700, 720) }) {
            // The window of the pass before is removed first; open then provides the one for this
            // language and size.
            delete window;
            open(locationOf(routeids::scheduleTemplates), locale, size);
            ASSERT_TRUE(
                waitUntil([this] { return window->findChild<TemplateStepChip *>() != nullptr; }));
            // Brings running animations to their end, so the picture does not catch the page
            // halfway through one.
            testsupport::finishAnimations(*window);
            render(u"schedule-templates-"_s + locale.name().left(2) + u'-'
                + QString::number(size.width()));
        }
    }
}

} // namespace scheduletemplatesscreentest
