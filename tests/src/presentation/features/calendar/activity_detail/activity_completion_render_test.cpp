// Renders the steps of the completion dialog over the activity page, against the backend
// stand-in, light and dark, in the three languages, for people to look at:
// build/ui-renders/activity-completion-*.png. Every text on them must be readable.

#include "../screens/calendar_screen_fixture.h"

#include "core/errors/app_exception.h"
#include "data/models/projects/kanban_stage.h"
#include "presentation/common/projects/kanban_stages_provider.h"

#include "support/render_folder.h"
#include "support/text_contrast.h"

#include "ui/buttons/chip.h"
#include "ui/theme.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDir>

namespace calendarscreentest {

class ActivityCompletionRender : public CalendarScreenTest,
                                 public testing::WithParamInterface<const char *> {
protected:
    // Clicks the visible button `name` once it is shown and enabled.
    void press(const QString &name)
    {
        QAbstractButton *button = nullptr;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            button = window->findChild<QAbstractButton *>(name);
            return button && button->isVisible() && button->isEnabled();
        })) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Saves the dialog as it covers the page, light and dark, and checks its texts.
    void render(QDialog *dialog, const char *step)
    {
        const QString file = u"activity-completion-"_s + QString::fromLatin1(step) + u"-"_s
            + QString::fromLatin1(GetParam());
        for (const bool dark : { true, false }) {
            ui::applyTheme(dark ? ui::Theme::dark() : ui::Theme::light());
            testsupport::settleLayouts();
            const QString name = file + (dark ? u"-dark.png"_s : u"-light.png"_s);
            EXPECT_TRUE(
                dialog->grab().save(QDir(testsupport::renderFolder()).absoluteFilePath(name)));
            const QStringList unreadable = testsupport::unreadableTexts(dialog);
            EXPECT_TRUE(unreadable.isEmpty()) << name.toStdString() << ":\n"
                                              << unreadable.join(u'\n').toStdString();
        }
        ui::applyTheme(ui::Theme::light());
    }
};

TEST_P(ActivityCompletionRender, TheStepsIntoPngFiles)
{
    signIn();
    // Straight to the dialog: no sign-off, no signature asked for an install.
    putCalendarSettings(Json { { "require_install_sign_off", false },
        { "signature_prompt_types", Json::array({ "inspection" }) } });
    const QString activity = addActivity(0, u"09:00"_s);
    testsupport::awaitTask(
        client()->post(u"/activities/"_s + activity + u"/start"_s, Json::object()));
    open(u"/calendar/activity/"_s + activity, QLocale(QString::fromLatin1(GetParam())));
    window->resize(1280, 720);
    press(u"activityBarAction"_s);
    auto *dialog = waitForChild<QDialog>(u"activityCompletionDialog"_s);
    ASSERT_NE(dialog, nullptr);
    render(dialog, "question");

    press(u"completionAllGood"_s);
    ASSERT_NE(waitForChild<QWidget>(u"completionStage"_s), nullptr);
    render(dialog, "stage");

    press(u"completionBack"_s);
    press(u"completionHadIssues"_s);
    press(u"followUpReturnVisit"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto *members = window->findChild<QWidget *>(u"followUpMembers"_s);
        auto *chip = members ? members->findChild<ui::Chip *>() : nullptr;
        return chip && chip->isVisible();
    }));
    render(dialog, "follow-up");
}

// The stage step when the company's stages could not be read: the reason and its retry.
TEST_P(ActivityCompletionRender, TheStagesThatFailedToReadIntoPngFiles)
{
    container.overrideWith(
        kanbanStagesListProvider, [](state::Ref &) -> QCoro::Task<QList<KanbanStage>> {
            throw ForbiddenException(u"No access to the stages"_s);
            co_return QList<KanbanStage> {};
        });
    signIn();
    putCalendarSettings(Json { { "require_install_sign_off", false },
        { "signature_prompt_types", Json::array({ "inspection" }) } });
    const QString activity = addActivity(0, u"09:00"_s);
    testsupport::awaitTask(
        client()->post(u"/activities/"_s + activity + u"/start"_s, Json::object()));
    open(u"/calendar/activity/"_s + activity, QLocale(QString::fromLatin1(GetParam())));
    window->resize(1280, 720);
    press(u"activityBarAction"_s);
    auto *dialog = waitForChild<QDialog>(u"activityCompletionDialog"_s);
    ASSERT_NE(dialog, nullptr);
    press(u"completionAllGood"_s);
    ASSERT_NE(waitForChild<QWidget>(u"completionStagesError"_s), nullptr);
    render(dialog, "stage-failed");
}

INSTANTIATE_TEST_SUITE_P(Languages, ActivityCompletionRender, testing::Values("en", "pt_BR", "es"));

} // namespace calendarscreentest
