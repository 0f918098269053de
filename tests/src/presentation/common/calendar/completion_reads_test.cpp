/*
 * Checks that a step of the completion dialog recovers when the list it needs cannot be read. Each
 * case overrides one list provider so that its first read throws and its second gives one entry,
 * then builds the widget that reads it. The test waits for the error panel, clicks its retry
 * button and waits for the child that only the loaded list brings. A counter shared with the
 * override proves how often the list was read.
 */
#include "presentation/common/calendar/completion_follow_up_form.h"
#include "presentation/common/calendar/completion_stage_step.h"

#include "core/errors/app_exception.h"
#include "data/models/calendar/scheduled_activity.h"
#include "data/models/projects/kanban_stage.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/projects/kanban_stages_provider.h"
#include "presentation/common/team/team_members_provider.h"

#include "state/container.h"

#include "support/shown_child.h"
#include "support/wait.h"

#include <QAbstractButton>
#include <QTest>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace completionreadstest {

// What the completion dialog reads while its step is shown: the first read fails, a retry
// brings the list.
struct ReadCase {
    const char *name;
    // Installs the override that fails on the first read. The counter is passed by reference and
    // raised on each read, so the test can see it.
    std::function<void(state::Container &, int &)> failFirst;
    // Builds the step as a child of the given parent, which then owns and deletes it.
    std::function<QWidget *(state::Container &, const ScheduledActivity &, QWidget *)> build;
    const char *failed;
    const char *words; // the failure as the step says it
    const char *shown; // a child shown once the list came
};

class CompletionReads : public testing::TestWithParam<ReadCase> { };

// The step that could not read its list says why and asks again; the rest of the dialog stays.
TEST_P(CompletionReads, AFailedReadOffersARetryThatBringsTheList)
{
    // Declared before the window so that it is destroyed after it: the step inside the window was
    // built with a reference to this container.
    state::Container container;
    container.overrideWithValue(currentCompanyIdProvider, std::optional<QString>(u"1"_s));
    int reads = 0;
    GetParam().failFirst(container, reads);
    const ScheduledActivity activity
        = ScheduledActivity::fromJson(Json { { "id", "7" }, { "company_id", "1" },
            { "type", "delivery" }, { "status", "in_progress" }, { "project_id", "2" } });
    QWidget window;
    LocalizationScope scope { &window, QLocale(QLocale::English) };
    QWidget *step = GetParam().build(container, activity, &window);
    // The window has no layout, so the step does not follow its size and is resized by hand.
    window.resize(480, 600);
    step->resize(480, 600);
    window.show();
    const QString failed = QString::fromLatin1(GetParam().failed);
    QWidget *failure = nullptr;
    QAbstractButton *retry = nullptr;
    // The panel appears only after the read has failed, so each try looks up panel and button
    // afresh. The button must also be visible, since a click is sent to it next.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        failure = step->findChild<QWidget *>(failed);
        retry = failure ? failure->findChild<QAbstractButton *>(u"errorStateRetry"_s) : nullptr;
        return retry && retry->isVisible();
    }));
    EXPECT_TRUE(testsupport::showsLabel(*failure, QString::fromLatin1(GetParam().words)));
    QTest::mouseClick(retry, Qt::LeftButton);
    EXPECT_TRUE(testsupport::waitUntil([&] {
        return step->findChild<QWidget *>(QString::fromLatin1(GetParam().shown)) != nullptr;
    }));
    // One read failed and one came from the retry; a third would mean that the step read again
    // without being asked.
    EXPECT_EQ(reads, 2);
}

// Id, slug and name are the same text, so a stage is known by one word.
KanbanStage stage(const QString &slug)
{
    KanbanStage made;
    made.id = slug;
    made.slug = slug;
    made.name = slug;
    made.isActive = true;
    return made;
}

TeamMember member(const QString &userId, const QString &name)
{
    TeamMember made;
    made.id = userId;
    made.userId = userId;
    made.user = TeamMemberUser { .id = userId, .name = name, .email = u"a@b.c"_s };
    return made;
}

// Each row pairs an override with the step that reads it. The words expected in the panel are
// those of the exception thrown, and the last name is that of a child built from the single entry
// returned.
INSTANTIATE_TEST_SUITE_P(Steps, CompletionReads,
    testing::Values(
        ReadCase { "projectStages",
            [](state::Container &container, int &reads) {
                container.overrideWith(kanbanStagesListProvider,
                    [&reads](state::Ref &) -> QCoro::Task<QList<KanbanStage>> {
                        // Thrown inside a coroutine, the exception is kept in the task and reaches
                        // whoever awaits it, as a failed request would.
                        if (++reads == 1)
                            throw AppException(u"The stages could not be read"_s, 503);
                        co_return QList<KanbanStage> { stage(u"installed"_s) };
                    });
            },
            [](state::Container &container, const ScheduledActivity &activity,
                QWidget *parent) -> QWidget * {
                return new CompletionStageStep(
                    container, activity, AppLocalizations(QLocale(QLocale::English)), parent);
            },
            "completionStagesError", "The stages could not be read", "completionStage" },
        ReadCase { "teamMembers",
            [](state::Container &container, int &reads) {
                // The provider is chosen by company id, so the "1" must match the current company
                // and the activity's company; under another id the override would not be reached.
                container.overrideWith(teamMembersProvider(u"1"_s),
                    [&reads](state::Ref &) -> QCoro::Task<QList<TeamMember>> {
                        if (++reads == 1)
                            throw AppException(u"The team could not be read"_s, 503);
                        // The user id 5 ends up in the name of the row the case looks for,
                        // "followUpMember_5".
                        co_return QList<TeamMember> { member(u"5"_s, u"Ana"_s) };
                    });
            },
            [](state::Container &container, const ScheduledActivity &activity,
                QWidget *parent) -> QWidget * {
                return new CompletionFollowUpForm(
                    container, activity, AppLocalizations(QLocale(QLocale::English)), parent);
            },
            "followUpMembersError", "The team could not be read", "followUpMember_5" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace completionreadstest
