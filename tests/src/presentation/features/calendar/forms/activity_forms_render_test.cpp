// Renders the create dialog, its linked tab, the edit screen and the cascade dialog in both
// themes and the three languages, and checks that every text on them can be read:
// build/ui-renders/activity-forms-*.png.
#include "../screens/calendar_screen_fixture.h"

#include "core/tasks/run_for_owner.h"
#include "core/theme/app_theme.h"
#include "data/models/calendar/calendar_requests.h"
#include "presentation/common/calendar/activity_actions_notifier.h"
#include "presentation/common/calendar/forms/cascade_reschedule_dialog.h"
#include "presentation/common/calendar/forms/create_activity_dialog.h"
#include "presentation/features/calendar/edit_activity/edit_activity_screen.h"

#include "ui/theme_controller.h"

#include "../../../../core/theme/app_theme_for_tests.h"
#include "support/render_folder.h"
#include "support/text_contrast.h"
#include "support/wait.h"

namespace activityformsrendertest {

using authtest::Json;
using namespace Qt::StringLiterals;

// One picture run. The language is a QLocale name and also becomes part of the file names and of
// the test's name, where GoogleTest takes only letters, digits and underscores: "pt_BR" works,
// "pt-BR" would not.
struct RenderCase {
    bool dark;
    const char *language;
};

class ActivityFormsRender : public calendarscreentest::CalendarScreenTest,
                            public testing::WithParamInterface<RenderCase> {
protected:
    // The theme outlives a single test, so a dark case puts the light one back before the fixture
    // goes; otherwise later tests in the same process would start dark.
    void TearDown() override
    {
        ui::applyTheme(ui::Theme::light());
        calendarscreentest::CalendarScreenTest::TearDown();
    }

    // Queued work and animations are finished first, so that neither the picture nor the contrast
    // check catches a half-drawn form. A failed ASSERT leaves only this method, skipping the
    // contrast check, and the calling test goes on. In the dark Brazilian case, "edit" gives
    // activity-forms-edit-pt_BR-dark.png.
    void save(QWidget *widget, const QString &what)
    {
        testsupport::runQueuedWork();
        testsupport::finishAnimations(*widget);
        const RenderCase &c = GetParam();
        const QString name = u"activity-forms-%1-%2-%3"_s.arg(
            what, QString::fromLatin1(c.language), c.dark ? u"dark"_s : u"light"_s);
        ASSERT_TRUE(
            widget->grab().toImage().save(testsupport::renderFolder() + u'/' + name + u".png"_s));
        const QStringList unreadable = testsupport::unreadableTexts(widget);
        EXPECT_TRUE(unreadable.isEmpty())
            << what.toStdString() << ": " << unreadable.join(u'\n').toStdString();
    }
};

TEST_P(ActivityFormsRender, FormsIntoPngFilesWithReadableTexts)
{
    const RenderCase &c = GetParam();
    testsupport::applyAppTheme(c.dark);
    signIn();
    putCalendarSettings(Json { { "holidays",
        Json::array(
            { Json { { "date", day(0).toStdString() }, { "name", "Founders' Day" } } }) } });
    // The activity to move needs a later one behind it, here two days on, for the cascade preview
    // to have a follower to list.
    const QString moved = addActivity(0, u"09:00"_s);
    addActivity(2, u"09:00"_s);
    openCalendar(QLocale(QString::fromLatin1(c.language)));
    window->resize(1280, 720);

    auto *add = waitForChild<QAbstractButton>(u"calendarNewActivity"_s);
    ASSERT_NE(add, nullptr);
    QTest::mouseClick(add, Qt::LeftButton);
    auto *dialog = waitForChild<CreateActivityDialog>(u"createActivityDialog"_s);
    ASSERT_NE(dialog, nullptr);
    // Gives the warnings time to appear before the picture is taken; their absence does not fail
    // the test here.
    waitForChild<QWidget>(u"createActivityWarnings"_s);
    save(dialog, u"create-main"_s);
    QTest::mouseClick(waitForChild<QAbstractButton>(u"createActivityAddTab"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return dialog->activeTab() == 1; }));
    waitForChild<QWidget>(u"linkedActivityForm"_s);
    save(dialog, u"create-linked"_s);
    // The answer has to be arranged before reject(), which raises the question about the changed
    // form.
    discardOnQuestion();
    dialog->reject();
    // Waits until the dialog is destroyed, not merely hidden: the template dialog below has the
    // same object name, and a lookup could still find the old one.
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return !window->findChild<CreateActivityDialog *>(); }));

    // The task is only kept here and awaited after reject(): awaited now, it would wait for a
    // dialog nobody has answered yet. A dismissed dialog makes it false.
    auto editing = showScheduleTemplateDialog(screen, container, std::nullopt);
    auto *templateDialog = waitForChild<CreateActivityDialog>(u"createActivityDialog"_s);
    ASSERT_NE(templateDialog, nullptr);
    QTest::mouseClick(waitForChild<QAbstractButton>(u"createActivityAddTab"_s), Qt::LeftButton);
    ASSERT_NE(waitForChild<QWidget>(u"linkedActivityOffsetDays"_s), nullptr);
    save(templateDialog, u"template-linked"_s);
    discardOnQuestion();
    templateDialog->reject();
    EXPECT_FALSE(testsupport::awaitTask(std::move(editing)));

    CascadeRequest request { day(1), u"09:00"_s, u"preserve_gaps"_s, true, {} };
    const auto actions = container.notifier(activityActionsProvider);
    const std::optional<CascadePlan> plan
        = testsupport::awaitTask(actions->previewCascade(moved, request));
    const CascadeQuestion question { moved, u"Install"_s, monday.addDays(1), u"09:00"_s };
    // The dialog's task ends only with an answer, so it runs beside the test, which goes on to
    // find the dialog, picture it and reject it.
    runForOwner(window, [this, question, plan]() -> QCoro::Task<> {
        co_await showCascadeRescheduleDialog(window, container, question, *plan);
    });
    auto *cascade = waitForChild<QDialog>(u"cascadeDialog"_s);
    ASSERT_NE(cascade, nullptr);
    save(cascade, u"cascade"_s);
    cascade->reject();

    // The editor is a window of its own, outside the calendar's: it needs its own localization
    // scope to show the case's language, and WA_DeleteOnClose so that close() also frees it.
    auto *editor = new EditActivityScreen(container, moved);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    new LocalizationScope(editor, QLocale(QString::fromLatin1(c.language)));
    editor->resize(1280, 720);
    editor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    // An exposed window may not hold its form yet, and the picture must show the form.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return editor->findChild<QWidget *>(u"editActivityForm"_s) != nullptr; }));
    save(editor, u"edit"_s);
    editor->close();
}

INSTANTIATE_TEST_SUITE_P(Themes, ActivityFormsRender,
    testing::Values(RenderCase { false, "en" }, RenderCase { true, "en" },
        RenderCase { false, "pt_BR" }, RenderCase { true, "pt_BR" }, RenderCase { false, "es" },
        RenderCase { true, "es" }),
    [](const auto &info) {
        return std::string(info.param.language) + "_" + (info.param.dark ? "dark" : "light");
    });

} // namespace activityformsrendertest
