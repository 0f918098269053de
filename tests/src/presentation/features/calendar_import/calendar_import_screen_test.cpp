/*
 * Drives the calendar import screen from choosing files through review to the result, against a
 * backend. The fixture swaps the file picker for one that returns a list held by the test, so that
 * list is set before the choose button is clicked. Widgets are found by object name and waited
 * for, because reading and importing finish some time after the click.
 */
#include "presentation/features/calendar_import/calendar_import_file_picker.h"
#include "presentation/features/calendar_import/screens/calendar_import_screen.h"

#include "../auth/screens/auth_screen_fixture.h"

#include "support/text_pdf.h"

#include "ui/buttons/checkbox.h"
#include "ui/text_field.h"

namespace calendarimportscreentest {

using authtest::Json;
using namespace Qt::StringLiterals;

class CalendarImportScreenTest : public authtest::AuthScreenTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        signInAsCompanyOwner();
        testsupport::awaitTask(container.read(apiClientProvider)
                                   ->post(u"/clients"_s, Json { { "name", "Ana Souza" } }));
        // The lambda reads the list when the picker is called, so a test can change the files
        // between two clicks.
        container.overrideWithValue(calendarImportFilePickerProvider,
            CalendarImportFilePicker([this](QWidget *) { return picked; }));
    }

    CalendarImportScreen *openImport()
    {
        auto *screen = qobject_cast<CalendarImportScreen *>(open(u"/calendar-import"_s));
        // A null here means the route opened some other widget. The check does not end the test,
        // so callers assert on the result before using it.
        EXPECT_NE(screen, nullptr);
        return screen;
    }

    void click(const QString &name)
    {
        QAbstractButton *button = nullptr;
        // The button is looked up again at each poll, so one that is created, shown or enabled
        // late is still found.
        ASSERT_TRUE(testsupport::waitUntil([&] {
            button = window->findChild<QAbstractButton *>(name);
            return button && button->isVisible() && button->isEnabled();
        })) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QString shownText(const QString &name)
    {
        QLabel *label = nullptr;
        testsupport::waitUntil([&] {
            label = window->findChild<QLabel *>(name);
            return label && label->isVisible();
        });
        // After a timeout this returns the text of a hidden label, or an empty string if there is
        // none, and the caller's comparison reports it.
        return label ? label->text() : QString();
    }

    QList<QWidget *> cards()
    {
        QList<QWidget *> shown;
        for (QWidget *card : window->findChildren<QWidget *>(u"calendarImportCard"_s)) {
            if (card->isVisible())
                shown.append(card);
        }
        return shown;
    }

    // Three appointments under a heading line: one with a start and an end, one with a start alone
    // and one without a time.
    static QByteArray march()
    {
        return testsupport::textPdf({ u"Week of March 2"_s,
            u"2026-03-05 09:00-11:00 | install | Ana Souza | 12 Oak St, Springfield, IL 62701"_s,
            u"2026-03-06 10:00 | measurement | Bea Reis | 4 Elm St, Springfield"_s,
            u"2026-03-07 | repair | Carl Dias | 9 Pine St"_s });
    }

    QList<DroppedFile> picked;
};

TEST_F(CalendarImportScreenTest, APdfIsReviewedCorrectedImportedAndThenSkipped)
{
    picked = { { u"march.pdf"_s, march() } };
    CalendarImportScreen *screen = openImport();
    ASSERT_NE(screen, nullptr);
    click(u"calendarImportChoose"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return cards().size() == 3; }));
    EXPECT_EQ(shownText(u"calendarImportFound"_s), u"3 appointments found"_s);
    window->resize(900, 720);
    render(u"calendar-import-review"_s);

    // Unticking the third card leaves two of the three to import.
    QTest::mouseClick(
        cards().at(2)->findChild<ui::Checkbox *>(u"importSelected"_s), Qt::LeftButton);
    auto *client = cards().at(1)->findChild<ui::TextField *>(u"importClient"_s);
    client->setText(u"Bea Reis Moveis"_s);
    auto *commit = window->findChild<QAbstractButton *>(u"calendarImportCommit"_s);
    // The button's text follows the selection, so waiting for it makes sure the untick has taken
    // effect before the commit.
    ASSERT_TRUE(testsupport::waitUntil([&] { return commit->text() == u"Import 2"_s; }));
    click(u"calendarImportCommit"_s);
    EXPECT_EQ(shownText(u"calendarImportAdded"_s), u"2 appointments added to your calendar"_s);

    const Json stored = testsupport::awaitTask(
        container.read(apiClientProvider)->get(u"/activities?per_page=100"_s))
                            .data["data"];
    ASSERT_EQ(stored.size(), 2u);

    // The same file is read again. Its third appointment was not stored the first time and would
    // be added now, so it is unticked once more. The other two are recognised as existing,
    // although the second was stored under an edited client name.
    click(u"calendarImportMore"_s);
    click(u"calendarImportChoose"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return cards().size() == 3; }));
    QTest::mouseClick(
        cards().at(2)->findChild<ui::Checkbox *>(u"importSelected"_s), Qt::LeftButton);
    click(u"calendarImportCommit"_s);
    EXPECT_EQ(shownText(u"calendarImportAdded"_s), u"0 appointments added to your calendar"_s);
    EXPECT_EQ(shownText(u"calendarImportSkipped"_s), u"2 already existed and were skipped."_s);
}

TEST_F(CalendarImportScreenTest, APictureTheStandInCannotReadIsCountedAndTheRestLoads)
{
    // The picture is a bare PNG signature with no image behind it, and the explicit length gives
    // exactly those eight bytes.
    picked = { { u"shot.png"_s, QByteArray("\x89PNG\r\n\x1a\n", 8) }, { u"march.pdf"_s, march() } };
    CalendarImportScreen *screen = openImport();
    ASSERT_NE(screen, nullptr);
    click(u"calendarImportChoose"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return cards().size() == 3; }));
    EXPECT_EQ(screen->bannerMessage(), u"1 screenshot(s) could not be read — the rest loaded."_s);

    // Removing every card goes back to the start.
    while (!screen->entries().isEmpty()) {
        // The cards on show must match the entries before the click, or it could land on a card
        // that is already going away. The second wait lets the removal land before the loop counts
        // again.
        const qsizetype before = screen->entries().size();
        ASSERT_TRUE(testsupport::waitUntil([&] { return cards().size() == before; }));
        QTest::mouseClick(
            cards().first()->findChild<QAbstractButton *>(u"importRemove"_s), Qt::LeftButton);
        ASSERT_TRUE(testsupport::waitUntil([&] { return screen->entries().size() < before; }));
    }
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return screen->stage() == CalendarImportScreen::Stage::idle; }));

    picked = { { u"shot.png"_s, QByteArray("\x89PNG\r\n\x1a\n", 8) } };
    click(u"calendarImportChoose"_s);
    // The screen is idle before the click as well, so the stage alone would prove nothing. The
    // start of the message does, as it differs from the earlier one about a partly read batch.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return screen->stage() == CalendarImportScreen::Stage::idle
            && !screen->bannerMessage().isEmpty()
            && screen->bannerMessage().startsWith(u"Could not read"_s);
    }));
}

} // namespace calendarimportscreentest
