/*
 * Checks the notice that tells a user about crash reports left by earlier runs. Two report files
 * are written into a temporary folder, found, and offered in a notice over a window. One test, run
 * once for each row of a table, presses a button and then looks at what was handed to the send
 * callback, which files remain and whether the reports would be offered again. The other draws the
 * notice in each theme and language and checks that its texts can be read. Finding must come
 * before showing, because reports already shown are no longer found.
 */
#include "app/left_crash_report_notice.h"
#include "app/left_crash_reports.h"
#include "l10n/localization_scope.h"

#include "ui/buttons/button.h"
#include "ui/theme_controller.h"

#include "../core/theme/app_theme_for_tests.h"

#include "support/render_folder.h"
#include "support/temporary_data_folder.h"
#include "support/text_contrast.h"
#include "support/wait.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace leftcrashreportnoticetest {

// A report a run of `release` left when it ended with SIGSEGV.
QByteArray wholeReport(const char *release)
{
    // Only the version line varies between reports. The first operand must be a QByteArray, as two
    // plain character pointers cannot be added.
    return QByteArray("Torvanel crash report\nsignal: SIGSEGV 11\nversion: ") + release
        + "\ntime: 1714557300\nstack:\n/opt/torvanel/torvanel_app(+0x376df37)[0x559b92fdef37]\n";
}

// Each value stands for one button of the notice; the test maps it to the button's object name.
enum class Choice { Send, Discard, Keep };

// The first three members set the case up, the last two say what must hold afterwards for both
// reports together.
struct ChoiceCase {
    const char *name;
    // When false, the notice gets an empty callback and must show no send button.
    bool canSend;
    Choice choice;
    bool sent;
    bool filesLeft;
};

class LeftCrashReportNoticeChoice : public testing::TestWithParam<ChoiceCase> {
protected:
    // Runs anew for each row, so every case starts with two reports nobody has been told of.
    LeftCrashReportNoticeChoice()
    {
        folder.write(u"crash-reports/crash-20240501-095500-7.txt"_s, wholeReport("1.4.0+812"));
        folder.write(u"crash-reports/crash-20240502-080000-9.txt"_s, wholeReport("1.4.1+820"));
        window.resize(900, 640);
        window.show();
    }

    [[nodiscard]] QString reports() const { return folder.filePath(u"crash-reports"_s); }

    // The answer changes during a test: two reports before the notice is shown, none after.
    [[nodiscard]] QList<reporter::CrashReport> found() const
    {
        return findLeftCrashReports(reports(), [](const QString &) {});
    }

    testsupport::TemporaryDataFolder folder;
    QWidget window;
};

TEST_P(LeftCrashReportNoticeChoice, TellsOnceAndDoesWhatTheUserChose)
{
    const ChoiceCase &c = GetParam();
    // Kept from before the notice, since a later search comes back empty and the paths are still
    // needed.
    const QList<reporter::CrashReport> left = found();
    ASSERT_EQ(left.size(), 2);
    QList<reporter::CrashReport> sent;
    LeftCrashReportNotice::Send send;
    if (c.canSend)
        send = [&sent](QList<reporter::CrashReport> reports) { sent = std::move(reports); };
    // A guarded pointer, because the notice is destroyed after the choice; it then turns null,
    // which is what the wait below looks for.
    QPointer<LeftCrashReportNotice> notice = LeftCrashReportNotice::offer(&window, left, send);
    testsupport::runQueuedWork();

    // The latest run's fault and the place of its report, in words the user can follow.
    const QStringList shown = [&notice] {
        QStringList texts;
        for (const QLabel *label : notice->findChildren<QLabel *>())
            texts.append(label->text());
        return texts;
    }();
    const QString message = shown.join(u'\n');
    EXPECT_TRUE(message.contains(u"SIGSEGV"_s)) << message.toStdString();
    // The path is compared in the platform's own form, with backslashes on Windows.
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(left.first().path)))
        << message.toStdString();
    // Checks both directions: the button exists with a callback and is absent without one.
    EXPECT_EQ(notice->findChild<ui::Button *>(u"crashNoticeSend"_s) != nullptr, c.canSend);
    // Shown is told: the next start offers neither report again, whatever is chosen.
    EXPECT_TRUE(found().isEmpty());

    const char *button = c.choice == Choice::Send ? "crashNoticeSend"
        : c.choice == Choice::Discard             ? "crashNoticeDiscard"
                                                  : "crashNoticeKeep";
    auto *choice = notice->findChild<ui::Button *>(QString::fromLatin1(button));
    ASSERT_NE(choice, nullptr);
    QTest::mouseClick(choice, Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&notice] { return notice.isNull(); }));

    // Both reports go in one call or none do.
    EXPECT_EQ(sent.size(), c.sent ? 2 : 0);
    const QStringList files = QDir(reports()).entryList({ u"crash-*.txt"_s }, QDir::Files);
    EXPECT_EQ(files.size(), c.filesLeft ? 2 : 0) << files.join(u", "_s).toStdString();
    EXPECT_TRUE(found().isEmpty());
}

// The rows without a callback leave out Send, whose button would not exist. The names become part
// of the test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Choices, LeftCrashReportNoticeChoice,
    testing::Values(
        // The reporter removes each report once the service has taken it.
        ChoiceCase { "sent", true, Choice::Send, true, true },
        ChoiceCase { "discarded", true, Choice::Discard, false, false },
        ChoiceCase { "keptWhereItIs", true, Choice::Keep, false, true },
        ChoiceCase { "nobodyToSendToDiscards", false, Choice::Discard, false, false },
        ChoiceCase { "nobodyToSendToKeeps", false, Choice::Keep, false, true }),
    [](const auto &info) { return std::string(info.param.name); });

// The notice in both themes and the three languages, in build/ui-renders/, its texts readable.
TEST(LeftCrashReportNoticeRender, InEveryThemeAndLanguage)
{
    const testsupport::TemporaryDataFolder folder;
    folder.write(u"crash-reports/crash-20240501-095500-7.txt"_s, wholeReport("1.4.0+812"));
    folder.write(u"crash-reports/crash-20240502-080000-9.txt"_s, wholeReport("1.4.1+820"));
    // Searched once and reused for all six pictures.
    const QList<reporter::CrashReport> left
        = findLeftCrashReports(folder.filePath(u"crash-reports"_s), [](const QString &) {});
    for (const bool dark : { false, true }) {
        for (const QLocale &locale : { QLocale(QLocale::English),
                 QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::Spanish) }) {
            SCOPED_TRACE(locale.name().toStdString() + (dark ? " dark" : " light"));
            // Set before the window and notice are built, so they start out in the theme being
            // drawn.
            testsupport::applyAppTheme(dark);
            QWidget window;
            const LocalizationScope language(&window, locale);
            window.resize(900, 640);
            window.show();
            // Built directly and not through offer(), so the test opens and deletes it itself.
            auto *notice = new LeftCrashReportNotice(
                left, [](auto) {}, &window);
            notice->open();
            // Brings animations to their end, so the picture and the contrast check see the final
            // colours.
            testsupport::finishAnimations(*notice);
            testsupport::runQueuedWork();
            // Gives names such as left-crash-report-notice-dark-pt_BR.png, so no pass overwrites
            // another.
            const QString file = testsupport::renderFolder()
                + u"/left-crash-report-notice-%1-%2.png"_s.arg(
                    dark ? u"dark"_s : u"light"_s, locale.name());
            EXPECT_TRUE(notice->grab().save(file));
            const QStringList unreadable = testsupport::unreadableTexts(notice);
            EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(u'\n').toStdString();
            // Deleted while its window and language still exist.
            delete notice;
        }
    }
    // The theme is shared by the whole process and the last pass leaves it dark, so light is put
    // back for the tests that follow.
    ui::applyTheme(ui::Theme::light());
}

} // namespace leftcrashreportnoticetest
