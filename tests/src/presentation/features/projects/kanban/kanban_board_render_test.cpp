// Renders a board of columns with cards in the application's themes and languages, for people to
// look at: build/ui-renders/kanban-board-*.png.

#include "kanban_board_fixture.h"

#include "presentation/common/projects/kanban_board/top_scroll_indicator.h"

#include "core/theme/app_theme.h"

#include "ui/theme_controller.h"

#include "../../../../core/theme/app_theme_for_tests.h"
#include "support/render_folder.h"
#include "support/wait.h"

#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kanbanboardrendertest {

using kanbanboardfixture::boardCard;
using kanbanboardfixture::boardStage;

// A fixed time, also passed to the board as its present, so deadlines and ages come out the same
// in each run.
const DateTime kNow = *DateTime::parse(u"2026-11-01T07:30:00Z");

DateTime daysFromNow(int days)
{
    return DateTime::fromMicrosecondsSinceEpoch(
        kNow.microsecondsSinceEpoch() + qint64(days) * 86'400'000'000, true);
}

User person(const QString &id, const QString &name)
{
    User user;
    user.id = id;
    user.name = name;
    return user;
}

// Spreads the states a card can have over six projects, so one picture shows many of them. The
// cards are keyed by the slug of their stage, and a stage without an entry, such as installation,
// gives an empty column.
KanbanBoardInputs sampleBoard()
{
    KanbanStage lead = boardStage(u"lead"_s, 0);
    lead.colorHex = u"#1E88E5"_s;
    lead.iconName = u"person_add"_s;
    // The limit of 2 is lower than the three cards put in this column below, so the picture shows
    // a column over its limit.
    KanbanStage quoted = boardStage(u"quoted"_s, 1, std::nullopt, 2);
    quoted.colorHex = u"#8E24AA"_s;
    KanbanStage production = boardStage(u"production"_s, 2);
    production.colorHex = u"#F4511E"_s;
    KanbanStage install = boardStage(u"installation"_s, 3);
    install.colorHex = u"#43A047"_s;

    // The fullest card, with a long title, a client, a place, a value, a near deadline and
    // activities, to show how the layout copes when nearly everything is set.
    Project first = boardCard(u"p1"_s, lead, u"Smith kitchen remodel with island and pantry"_s);
    first.code = u"PRJ-1042"_s;
    Client client;
    client.name = u"Maria da Silva"_s;
    first.client = client;
    first.city = u"Austin"_s;
    first.state = u"TX"_s;
    first.priority = ProjectPriority::Urgent;
    first.estimatedValue = 18500;
    first.daysInStage = 9;
    first.deadline = daysFromNow(2);
    first.drawingsCount = 2;
    first.checklistCompletion = 60;
    ProjectActivitySummary measure;
    measure.id = u"a1"_s;
    measure.type = ScheduledActivityType::Measurement;
    measure.status = ScheduledActivityStatus::Confirmed;
    measure.scheduledDate = daysFromNow(3);
    measure.assignedUser = person(u"u1"_s, u"Ana Lima"_s);
    // Four participants besides the assigned user, so the card has a crowd of five people to fit
    // in.
    measure.participants = { person(u"u2"_s, u"Bo Chen"_s), person(u"u3"_s, u"Cy Dee"_s),
        person(u"u4"_s, u"Di Eve"_s), person(u"u5"_s, u"Ed Fox"_s) };
    ProjectActivitySummary pickup;
    pickup.id = u"a2"_s;
    pickup.type = ScheduledActivityType::Pickup;
    pickup.status = ScheduledActivityStatus::Completed;
    first.scheduledActivities = { measure, pickup };

    // The troubled card: its deadline lies three days back, it has overdue tasks, and someone else
    // is editing it.
    Project second = boardCard(u"p2"_s, lead, u"Bathroom vanity"_s);
    second.totalValue = 4200;
    second.quotesCount = 1;
    second.pendingTasksCount = 3;
    second.hasOverdueTasks = true;
    second.deadline = daysFromNow(-3);
    second.isBeingEdited = true;
    second.editingUserName = u"Roberto Carlos"_s;
    second.source = u"quote_widget"_s;

    Project third = boardCard(u"p3"_s, quoted, u"Laundry cabinets"_s);
    third.totalValue = 9100;
    third.quotesCount = 2;
    third.daysInStage = 2;
    third.checklistCompletion = 100;
    third.billToAccountName = u"Acme Builders"_s;
    // These two set little beyond a title, which shows how cards look beside fuller ones when most
    // fields are absent.
    Project fourth = boardCard(u"p4"_s, quoted, u"Garage storage"_s);
    fourth.daysInStage = 20;
    fourth.priority = ProjectPriority::High;
    Project fifth = boardCard(u"p5"_s, quoted, u"Wine cellar"_s);
    fifth.deadline = daysFromNow(6);

    Project sixth = boardCard(u"p6"_s, production, u"Office built-ins"_s);
    sixth.drawingsCount = 1;
    sixth.quotesCount = 1;
    sixth.totalValue = 12000;
    ProjectPhase phase;
    phase.id = u"ph1"_s;
    phase.name = u"Phase 2"_s;
    phase.total = 5000;
    sixth.activePhase = phase;

    KanbanBoardInputs inputs;
    inputs.stages = { lead, quoted, production, install };
    inputs.projectsByStage = { { u"lead"_s, { first, second } },
        { u"quoted"_s, { third, fourth, fifth } }, { u"production"_s, { sixth } } };
    inputs.showWipLimits = true;
    inputs.now = kNow;
    return inputs;
}

struct RenderCase {
    const char *name;
    const char *language;
    bool dark;
    int width;
};

class KanbanBoardRender : public testing::TestWithParam<RenderCase> {
protected:
    // The theme is shared by the whole process, so it is put back to light for tests that run
    // later, also after a failed assertion.
    void TearDown() override { ui::applyTheme(ui::Theme::light()); }
};

TEST_P(KanbanBoardRender, BoardIntoAPngFile)
{
    const RenderCase &c = GetParam();
    // The theme comes first, as the page's palette below reads its colours from it.
    testsupport::applyAppTheme(c.dark);
    // Declared before the page, so it is destroyed after the board that was built with it.
    const AppLocalizations l10n(QString::fromLatin1(c.language));
    QWidget page;
    page.setAutoFillBackground(true);
    QPalette palette = page.palette();
    palette.setColor(QPalette::Window, ui::theme().colors.surfaceContainerLow);
    page.setPalette(palette);
    // The board and the indicator are created without a parent and become children of the page
    // through its layout, so they are destroyed with it. The board has to come first, as the
    // indicator is built on its scroll bar.
    auto *board = new KanbanBoard(l10n);
    board->setInputs(sampleBoard());
    auto *indicator = new TopScrollIndicator(board->scrollBar());
    auto *layout = new QVBoxLayout(&page);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->addWidget(indicator);
    layout->addWidget(board, 1);
    page.resize(c.width, 720);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    // Animations are brought to their end and queued work is run before the grab. Otherwise the
    // picture could catch the board half drawn and differ from run to run.
    testsupport::finishAnimations(page);
    testsupport::runQueuedWork();
    const QImage image = page.grab().toImage();
    ASSERT_FALSE(image.isNull());
    // The case's name is part of the file name, so it must be unique or one picture would
    // overwrite another.
    const QString file = testsupport::renderFolder() + u"/kanban-board-"_s
        + QString::fromLatin1(c.name) + u".png"_s;
    ASSERT_TRUE(image.save(file)) << file.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Themes, KanbanBoardRender,
    testing::Values(RenderCase { "en-light-1280", "en", false, 1280 },
        RenderCase { "en-dark-1280", "en", true, 1280 },
        RenderCase { "pt-light-1280", "pt", false, 1280 },
        RenderCase { "pt-dark-500", "pt", true, 500 },
        RenderCase { "es-light-500", "es", false, 500 },
        RenderCase { "es-dark-1280", "es", true, 1280 },
        RenderCase { "en-light-500", "en", false, 500 }),
    [](const auto &info) {
        // GoogleTest accepts just letters, digits and underscores in these names, so
        // "en-light-1280" becomes "en_light_1280". The picture's file name keeps the hyphens.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

} // namespace kanbanboardrendertest
