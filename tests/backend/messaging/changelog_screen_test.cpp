// The changelog as the user sees it, its release notes from a small fixture, its reactions and
// comments kept by the backend stand-in.

#include "live_client.h"

#include "core/providers/http_client_provider.h"
#include "core/storage/secure_storage_service.h"
#include "l10n/localization_scope.h"
#include "presentation/features/changelog/providers/changelog_interactions_holder.h"
#include "presentation/features/changelog/screens/changelog_screen.h"
#include "presentation/features/changelog/widgets/changelog_entry_card.h"
#include "presentation/features/changelog/widgets/changelog_interaction_panel.h"

#include "support/render_folder.h"
#include "support/temporary_data_folder.h"
#include "support/text_contrast.h"
#include "support/wait.h"
#include "ui/snack_bar.h"
#include "ui/text_area.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace changelogscreentest {

// Three releases, the middle one without its changes: it is left out, the others shown.
const char *const kReleaseNotes = R"({"entries":[
  {"version":"2.1.0","date":"2026-12-01","title":{"en":"Faster quotes","pt":"Orçamentos mais rápidos","es":"Presupuestos más rápidos"},
   "changes":[{"type":"feature","description":{"en":"Quotes open at once.","pt":"Orçamentos abrem na hora.","es":"Los presupuestos se abren al instante."}},
              {"type":"fix","description":{"en":"Totals round correctly.","pt":"Totais arredondam corretamente.","es":"Los totales redondean bien."}},
              {"type":"security","description":{"en":"Sessions expire sooner."}}]},
  {"version":"2.0.5","date":"2026-11-20","title":{"en":"Broken"}},
  {"version":"2.0.0","date":"2026-11-01T09:00:00Z","title":{"en":"Calendar"},
   "changes":[{"type":"improvement","description":{"en":"Drag activities between days.","pt":"Arraste atividades entre dias.","es":"Arrastra actividades entre días."}},
              {"type":"removal","description":{"en":"The old planner is gone.","pt":"O planejador antigo foi removido.","es":"Se quitó el planificador antiguo."}}]}]})";

// Shows the real changelog screen in a window, with the signed-in client of the base class talking
// to a running backend. A test calls open() first, since cards(), panel() and in() all search the
// window it makes. It may call open() again to get a new screen over the same stored data, as
// after a restart.
class ChangelogPage : public backendtest::LiveClientTest {
protected:
    ChangelogPage()
    {
        // Set before any screen exists, so that everything the container builds afterwards sends
        // through the client that reaches this test's backend.
        container.overrideWithValue(httpClientProvider, live);
        // The session starts from the stored sign-in, as after a restart.
        const auto storage = container.read(secureStorageServiceProvider);
        // The token and the user id are stored together, since the session is started from this
        // pair when the screen first reads it.
        testsupport::awaitTask(storage->write(u"auth_token"_s, ownerToken));
        testsupport::awaitTask(storage->write(u"user_id"_s, backend.userId(ownerToken)));
        notesPath = folder.path() + u"/changelog.json"_s;
        QFile file(notesPath);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The bytes reach the disk at the latest when the file goes out of scope at the end of the
        // constructor, which is before any open() reads the notes.
        file.write(kReleaseNotes);
    }

    // Runs before the members and the base class are destroyed, so the screen goes while the
    // container and the backend it uses still exist. The screen is a child of the window and is
    // deleted with it.
    ~ChangelogPage() override { delete window; }

    // Builds the window, waits until the release cards are there, and then waits for the first
    // summaries of reactions and comments. The ASSERT lines only leave this function, so a test
    // goes on after a failed open.
    void open(const QLocale &locale = QLocale(QLocale::English), int width = 960)
    {
        // Does nothing on the first call. On a later one it also deletes the old screen, so
        // pointers a test took from the earlier window must not be used again.
        delete window;
        window = new QWidget;
        window->resize(width, 1100);
        // Placed in the window before the screen is made, so that the screen's texts are built in
        // the given language.
        new LocalizationScope(window, locale);
        screen
            = new ChangelogScreen(container, std::make_unique<ChangelogService>(notesPath), window);
        // Set up right after the screen is made and before events are processed, so a change that
        // arrives while the window is being shown is still recorded.
        const QSignalSpy summaries(screen->interactions(), &ChangelogInteractionsHolder::changed);
        auto *layout = new QVBoxLayout(window);
        layout->setContentsMargins({});
        layout->addWidget(screen);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        ASSERT_TRUE(testsupport::waitUntil([this] { return !cards().isEmpty(); }));
        // The result is left unused: when no summaries arrive in time the test goes on, and its
        // own checks decide.
        testsupport::waitUntil([&summaries] { return !summaries.isEmpty(); });
    }

    // Searched anew on each call, because the screen may replace its cards. The window has to
    // exist already.
    [[nodiscard]] QList<ChangelogEntryCard *> cards() const
    {
        return window->findChildren<ChangelogEntryCard *>();
    }

    [[nodiscard]] ChangelogInteractionPanel *panel(int card) const
    {
        return cards().at(card)->panel();
    }

    // Finds a named child within the panel of one card, for example in<QAbstractButton>(0,
    // "changelogLike") for the newest release. It gives null when the name or the type does not
    // match, and the card's index has to exist.
    template <typename T> T *in(int card, const char *name) const
    {
        return panel(card)->findChild<T *>(QString::fromLatin1(name));
    }

    // Saves the window once in each theme, as name-light.png and name-dark.png, and reports texts
    // that do not stand out enough from their background.
    void render(const QString &name)
    {
        const QString renders = testsupport::renderFolder();
        for (const bool dark : { false, true }) {
            ui::applyTheme(dark ? ui::Theme::dark() : ui::Theme::light());
            // Lets the widgets take up the new theme before the picture is taken.
            QCoreApplication::processEvents();
            const QString file = name + (dark ? u"-dark"_s : u"-light"_s);
            EXPECT_TRUE(window->grab().save(QDir(renders).absoluteFilePath(file + u".png"_s)));
            const QStringList unreadable = testsupport::unreadableTexts(window);
            EXPECT_TRUE(unreadable.isEmpty()) << file.toStdString() << ":\n"
                                              << unreadable.join(u'\n').toStdString();
        }
        // The theme belongs to the whole application, so light is put back for whatever runs next.
        ui::applyTheme(ui::Theme::light());
    }

    testsupport::TemporaryDataFolder folder;
    QString notesPath;
    // Owns the screen below through Qt's parent link, so deleting the window is enough.
    QWidget *window = nullptr;
    ChangelogScreen *screen = nullptr;
};

TEST_F(ChangelogPage, LeavesOutTheBrokenReleaseAndMarksTheFirstAsLatest)
{
    open();
    // Asserted, since at(1) below needs the second card. The notes hold three releases, and 2.0.5
    // is dropped for having no changes.
    ASSERT_EQ(cards().size(), 2);
    EXPECT_EQ(cards().at(0)->entry().version, u"2.1.0"_s);
    EXPECT_EQ(cards().at(1)->entry().version, u"2.0.0"_s);
    EXPECT_TRUE(cards().at(0)->findChild<QLabel *>(u"changelogLatestBadge"_s)->isVisible());
    EXPECT_FALSE(cards().at(1)->findChild<QLabel *>(u"changelogLatestBadge"_s)->isVisible());
    QStringList labels;
    for (const QLabel *label : cards().at(0)->findChildren<QLabel *>(u"changelogChangeType"_s))
        labels << label->text();
    // Known types get a translated label, while security has none and is shown under its raw name
    // instead of being left out.
    EXPECT_EQ(labels, (QStringList { u"New Feature"_s, u"Bug Fix"_s, u"security"_s }));
}

// Below 600 the date joins the version line and the title row leads with the drawer's button.
TEST_F(ChangelogPage, ANarrowWindowPutsTheDateOnTheVersionLineAndOffersTheMenu)
{
    // One pixel below the limit. The later resize to 600 reaches it, so the two halves of the test
    // pin the exact width where the layout changes.
    open(QLocale(QLocale::English), 599);
    EXPECT_FALSE(cards().at(0)->findChild<QLabel *>(u"changelogEntryDate"_s)->isVisible());
    EXPECT_EQ(cards().at(0)->findChild<QLabel *>(u"changelogEntryVersion"_s)->text(),
        u"v2.1.0  ·  Dec 1, 2026"_s);
    auto *menu = screen->findChild<QWidget *>(u"mobileMenuButton"_s);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    window->resize(600, 1100);
    QCoreApplication::processEvents();
    EXPECT_EQ(cards().at(0)->findChild<QLabel *>(u"changelogEntryVersion"_s)->text(), u"v2.1.0"_s);
    // In the wide layout the button is gone and not just hidden, so the search gives null; the
    // date label, by contrast, stays in the narrow card and is only invisible.
    EXPECT_EQ(screen->findChild<QWidget *>(u"mobileMenuButton"_s), nullptr);
}

// The switch shows the user's own choice, on until one is stored, and turning it off stores it.
TEST_F(ChangelogPage, ThePopupSwitchStoresTheUsersChoice)
{
    open();
    auto *popup = window->findChild<QAbstractButton *>(u"whatsNewPopupSwitch"_s);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isChecked());
    EXPECT_TRUE(popup->isEnabled());
    QTest::mouseClick(popup, Qt::LeftButton);
    // The click is stored by a request that runs in the background, so the backend is asked until
    // the choice shows. The default of true keeps a missing member from passing as turned off.
    ASSERT_TRUE(testsupport::waitUntil([this] {
        const auto stored = backend.get(u"/auth/settings"_s, ownerToken).data();
        return stored.contains("settings")
            && stored["settings"].value("whats_new_enabled", true) == false;
    }));
    // A new screen has to fetch the choice from the backend. The switch is on until then, which is
    // why the check below waits instead of reading it once.
    open();
    EXPECT_TRUE(testsupport::waitUntil([this] {
        return !window->findChild<QAbstractButton *>(u"whatsNewPopupSwitch"_s)->isChecked();
    }));
}

TEST_F(ChangelogPage, ALikeIsCountedAndTakenBackOnTheBackend)
{
    open();
    // The rows may be built again once the like is stored: the button is looked up each time.
    const auto likeShows = [&](const QString &count) {
        return testsupport::waitUntil([&] {
            if (cards().isEmpty())
                return false;
            auto *like = in<QAbstractButton>(0, "changelogLike");
            // The button has to be enabled as well as show the count, so the next click lands on
            // one that accepts it. The null check covers the moment while the rows are being
            // rebuilt.
            return like && like->isEnabled() && like->text() == count;
        });
    };
    QTest::mouseClick(in<QAbstractButton>(0, "changelogLike"), Qt::LeftButton);
    ASSERT_TRUE(likeShows(u"1"_s));
    render(u"changelog-liked"_s);
    // Asked from the backend directly, so the count is known to be stored and not just drawn on
    // the button.
    EXPECT_EQ(backend.get(u"/changelog/interactions?versions=2.1.0"_s, ownerToken)
                  .data()["2.1.0"]["likes_count"],
        1);
    // The second click on the same button withdraws the like, so the count returns to 0.
    QTest::mouseClick(in<QAbstractButton>(0, "changelogLike"), Qt::LeftButton);
    ASSERT_TRUE(likeShows(u"0"_s));
}

TEST_F(ChangelogPage, ASavedCommentIsConfirmedUnderTheField)
{
    open();
    auto *field = in<ui::TextArea>(1, "changelogComment");
    auto *send = in<QAbstractButton>(1, "changelogSendComment");
    // An empty field has nothing to send, so the button starts disabled.
    EXPECT_FALSE(send->isEnabled());
    field->setText(u"  Great calendar  "_s);
    ASSERT_TRUE(send->isEnabled());
    QTest::mouseClick(send, Qt::LeftButton);
    auto *feedback = in<QLabel>(1, "changelogCommentFeedback");
    ASSERT_TRUE(testsupport::waitUntil([&] { return feedback->isVisible(); }));
    EXPECT_EQ(feedback->text(), u"Comment saved. Thank you!"_s);
    // The text was typed with two spaces on each side; after the save the field shows it trimmed.
    EXPECT_EQ(field->text(), u"Great calendar"_s);
    EXPECT_EQ(in<QLabel>(1, "changelogCommentCount")->text(), u"1 comment"_s);
    // Differs from the saved comment only in its outer spaces, which does not count as a change,
    // so there is nothing to send.
    field->setText(u" Great calendar "_s);
    EXPECT_FALSE(send->isEnabled());
}

// A comment the backend refuses keeps what the user typed and says so.
TEST_F(ChangelogPage, ARefusedCommentKeepsTheTypedText)
{
    open();
    // Stopped only after open(), so the page is fully loaded and it is the save alone that fails.
    backend.stop();
    auto *field = in<ui::TextArea>(0, "changelogComment");
    field->setText(u"Please keep this"_s);
    QTest::mouseClick(in<QAbstractButton>(0, "changelogSendComment"), Qt::LeftButton);
    auto *feedback = in<QLabel>(0, "changelogCommentFeedback");
    ASSERT_TRUE(testsupport::waitUntil([&] { return feedback->isVisible(); }));
    EXPECT_EQ(feedback->text(), u"Could not save the comment. Please try again."_s);
    EXPECT_EQ(field->text(), u"Please keep this"_s);
    // The count stays at 0 and the button stays enabled, so the user can send the same text again
    // once the server answers.
    EXPECT_EQ(in<QLabel>(0, "changelogCommentCount")->text(), u"0 comments"_s);
    EXPECT_TRUE(in<QAbstractButton>(0, "changelogSendComment")->isEnabled());
}

TEST_F(ChangelogPage, ARefusedReactionIsUndoneAndTold)
{
    open();
    // The page is already loaded, so the click below is the first request to go unanswered.
    backend.stop();
    auto *like = in<QAbstractButton>(0, "changelogLike");
    QTest::mouseClick(like, Qt::LeftButton);
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return ui::SnackBar::current(window) != nullptr; }));
    // The one failure text, where the page once had words of its own.
    EXPECT_EQ(ui::SnackBar::current(window)->message(),
        u"The server does not answer. Check that it is running, then try again."_s);
    // The count is back at its value from before the click and the button can be used again.
    EXPECT_EQ(like->text(), u"0"_s);
    EXPECT_TRUE(like->isEnabled());
}

TEST_F(ChangelogPage, TheCommentFieldTakesAtMostTwoThousandCharacters)
{
    open();
    auto *field = in<ui::TextArea>(0, "changelogComment");
    field->textEdit()->setFocus();
    field->setText(QString(2000, u'a'));
    field->textEdit()->moveCursor(QTextCursor::End);
    // The field is full at 2,000, so the typed character is dropped.
    QTest::keyClick(field->textEdit(), Qt::Key_B);
    EXPECT_EQ(field->text().size(), 2000);
    // Leaves room for one character. Of the pasted xyz only x goes in, at the start, and the 1,999
    // already there stay whole: it is the paste that is cut and not the end of the text.
    field->setText(QString(1999, u'a'));
    field->textEdit()->moveCursor(QTextCursor::Start);
    QApplication::clipboard()->setText(u"xyz"_s);
    field->textEdit()->paste();
    EXPECT_EQ(field->text(), u"x"_s + QString(1999, u'a'));
}

TEST_F(ChangelogPage, ScreenshotsInEachLanguage)
{
    // Three languages, two widths and two themes make twelve pictures, such as
    // changelog-pt_BR-500-dark.png. The width of 500 is below 600 and so shows the narrow layout,
    // and render() checks the contrast in each one.
    for (const auto &[locale, name] : { std::pair { QLocale(QLocale::English), "en" },
             std::pair { QLocale(QLocale::Portuguese, QLocale::Brazil), "pt_BR" },
             std::pair { QLocale(QLocale::Spanish, QLocale::Spain), "es" } }) {
        for (const int width : { 1280, 500 }) {
            open(locale, width);
            render(u"changelog-%1-%2"_s.arg(QString::fromLatin1(name)).arg(width));
        }
    }
}

} // namespace changelogscreentest
