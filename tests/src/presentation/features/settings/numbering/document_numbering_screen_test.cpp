/*
 * Drives the document numbering settings page with mouse clicks and key presses, then compares
 * what it shows with what the backend holds. A test signs in first, opens the page, waits for a
 * widget that marks it as ready, and only then types or judges what is visible. Stored values are
 * read back over the API rather than from the page, so text still standing in a field can't pass
 * for a saved number.
 */
#include "../home_row_click.h"
#include "../settings_screen_fixture.h"

#include "presentation/common/settings/user_clock.h"
#include "presentation/features/settings/numbering/document_numbering_settings_screen.h"
#include "presentation/features/settings/numbering/numbering_field.h"

#include "support/wait.h"
#include "support/wider_than_window.h"

#include "ui/text_field.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace documentnumberingscreentest {

using settingstest::Json;
using testsupport::waitUntil;

class DocumentNumberingTest : public settingstest::SettingsScreenTest {
protected:
    // Needs a signed-in user with a company: both are dereferenced unchecked, so call it after the
    // sign-in.
    QString companyPath()
    {
        return u"/companies/"_s + container.read(authProvider).user->company->id;
    }

    // Blocks until the answer is in and unwraps its "data" member, so callers index straight into
    // the payload.
    Json stored(const QString &path)
    {
        return testsupport::awaitTask(container.read(apiClientProvider)->get(path)).data["data"];
    }

    // The ASSERT ends this helper alone, not the test that called it. The wait proves the screen
    // is visible, not that its numbers have arrived, so tests wait for a badge as well.
    void openFromHome(const QLocale &locale = QLocale(QLocale::English), QSize size = { 1280, 720 })
    {
        open(u"/settings"_s, locale, size);
        settingstest::clickHomeRow(window, u"Document Numbering"_s);
        ASSERT_TRUE(waitUntil([this] {
            auto *screen = window->findChild<DocumentNumberingSettingsScreen *>();
            return screen && screen->isVisible();
        }));
    }

    // The company's numbering as the backend keeps it now.
    Json storedNumbering() { return stored(u"/auth/user"_s)["user"]["company"]; }

    ui::TextField *field(const char *name) { return find<ui::TextField>(name); }

    // Goes through focus, selection and single key presses so that the field's filtering and live
    // preview run as they do for a user. An empty text leaves the field cleared.
    void retype(const char *name, const QString &text)
    {
        QLineEdit *edit = field(name)->lineEdit();
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    void save() { QTest::mouseClick(find<QAbstractButton>("saveButton"), Qt::LeftButton); }

    // A missing, hidden or differently worded badge gives false instead of a failure, which lets
    // waitUntil poll it.
    bool badgeReads(const char *name, const QString &text)
    {
        auto *badge = window->findChild<QLabel *>(QString::fromLatin1(name));
        return badge && badge->isVisible() && badge->text() == text;
    }
};

TEST_F(DocumentNumberingTest, AStartBelowTheNextIsRefusedUnderItsFieldAndAChangeIsSaved)
{
    signInToBackend(true);
    for (const char *title : { "Walnut kitchen", "Oak vanity" })
        testsupport::awaitTask(
            container.read(apiClientProvider)->post(u"/quotes"_s, Json { { "title", title } }));
    // Numbering starts at 1 and two quotes were just made, so the next one is 3. The badge text
    // expected below is taken from this same answer.
    const Json next = stored(companyPath() + u"/next-document-numbers"_s);
    ASSERT_EQ(next["quote"]["next_number"], 3) << next.dump();
    openFromHome();
    ASSERT_TRUE(waitUntil([&] {
        return badgeReads("quoteNumberingNext",
            u"Next: "_s + QString::fromStdString(next["quote"]["formatted"].get<std::string>()));
    }));
    EXPECT_TRUE(badgeReads("projectNumberingNext", u"Next: P-00001"_s));

    // The quotes have reached 3: a start of 2 is refused under its field, and so is an emptied
    // order start, before anything is sent.
    retype("quoteNumberingStart", u"2"_s);
    retype("orderNumberingStart", QString());
    save();
    EXPECT_EQ(field("quoteNumberingStart")->errorText(), u"Cannot be less than current (3)"_s);
    EXPECT_EQ(field("orderNumberingStart")->errorText(), u"Starting number"_s);
    // Asked of the backend, because the field itself still shows the refused 2.
    EXPECT_EQ(storedNumbering()["quote_number_start"], 1);

    // The preview follows the typing.
    const QString year = QString::number(userToday(container).year());
    // Orders are padded to four digits and quotes to five: 7 ends in -0007, 3 in -00003. The year
    // comes from userToday, not from the system date.
    retype("orderNumberingStart", u"7"_s);
    EXPECT_EQ(field("orderNumberingStart")->suffixText(), u"O-"_s + year + u"-0007"_s);
    // Typing a valid number clears the error at once, before another save.
    EXPECT_TRUE(field("orderNumberingStart")->errorText().isEmpty());
    // 3 equals the next number, the lowest start that is still accepted.
    retype("quoteNumberingStart", u"3"_s);
    EXPECT_EQ(field("quoteNumberingStart")->suffixText(), u"Q-"_s + year + u"-00003"_s);
    // The hyphen is dropped while typing, so "prj-1" becomes "prj1". Only the preview is in
    // capitals; the field and the stored prefix keep the lower case.
    retype("projectPrefix", u"prj-1"_s);
    EXPECT_EQ(field("projectPrefix")->text(), u"prj1"_s);
    EXPECT_EQ(field("projectStart")->suffixText(), u"PRJ1-00001"_s);
    save();
    ASSERT_TRUE(waitForNoticeContaining(u"Saved successfully"_s)) << notice().toStdString();
    const Json company = storedNumbering();
    EXPECT_EQ(company["quote_number_start"], 3);
    EXPECT_EQ(company["order_number_start"], 7);
    EXPECT_EQ(company["project_code_prefix"], "prj1");
    // The session's own copy of the company must change with the save, without a new sign-in.
    EXPECT_EQ(container.read(authProvider).user->company->orderNumberStart, 7);
}

TEST_F(DocumentNumberingTest, ARefusedSaveKeepsWhatWasTyped)
{
    signInToBackend(true);
    openFromHome();
    // The badge has to be there before the payments are recorded: it shows that the page has
    // already read its numbers, which are then out of date.
    ASSERT_TRUE(waitUntil([this] {
        auto *badge = window->findChild<QLabel *>(u"paymentNumberingNext"_s);
        return badge && badge->isVisible();
    }));
    // Meanwhile a colleague records two payments: the page still knows the first number only,
    // and the backend refuses a start the payments have passed.
    for (int i = 0; i < 2; ++i)
        sendElsewhere("POST", u"/payments"_s,
            Json { { "amount", 480.25 }, { "payment_method", "Check" },
                { "payment_date", "2026-11-03" } });
    // Two payments put the next number at 3, but the page still believes it is 1. Its own check
    // therefore lets 2 through, and the refusal comes from the backend.
    retype("paymentNumberingStart", u"2"_s);
    save();
    // Any notice ends the wait; the next check then rules out the success text.
    ASSERT_TRUE(waitUntil([this] { return !notice().isEmpty(); }));
    EXPECT_NE(notice(), u"Saved successfully"_s);
    EXPECT_EQ(field("paymentNumberingStart")->text(), u"2"_s);
    EXPECT_TRUE(find<QAbstractButton>("saveButton")->isEnabled());
    EXPECT_EQ(storedNumbering()["payment_number_start"], 1);
}

TEST_F(DocumentNumberingTest, AMemberWithoutTheRightToEditTheCompanySeesOnlyTheWall)
{
    signInScriptedWithoutCompanyEdit();
    open(u"/settings/document-numbering"_s);
    ASSERT_TRUE(waitUntil([this] {
        auto *wall = window->findChild<QWidget *>(u"documentNumberingAccessWall"_s);
        return wall && wall->isVisible();
    }));
    // The form exists but stays hidden, so it is looked up and tested for visibility, not for
    // absence.
    EXPECT_FALSE(find<QWidget>("documentNumberingForm")->isVisible());
    // The numbers must not even be requested for a member who can't edit them.
    EXPECT_EQ(requestsFor(u"/companies/3/next-document-numbers"_s), 0);
}

TEST_F(DocumentNumberingTest, TheNumberingPagesRenderReadably)
{
    signInToBackend(true);
    for (const QLocale &locale : { QLocale(QLocale::English),
             QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::Spanish) }) {
        for (const QSize size : { QSize(1280, 720), QSize(700, 900) }) {
            open(u"/settings/document-numbering"_s, locale, size);
            ASSERT_TRUE(waitUntil([this] {
                auto *badge = window->findChild<QLabel *>(u"quoteNumberingNext"_s);
                return badge && badge->isVisible();
            }));
            testsupport::settleLayouts();
            // Three languages in two sizes give six pictures. The locale name is cut to its
            // language, so pt_BR at 700 wide ends in "pt-700".
            const QString picture = u"settings-document-numbering-%1-%2"_s.arg(
                locale.name().left(2), QString::number(size.width()));
            // Comparing with an empty list, instead of testing for emptiness, makes a failure
            // print the entries that were too wide.
            EXPECT_EQ(testsupport::widerThanWindow(window), QStringList()) << picture.toStdString();
            render(picture);
        }
    }
}

} // namespace documentnumberingscreentest
