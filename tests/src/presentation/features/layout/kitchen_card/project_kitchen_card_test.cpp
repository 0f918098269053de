/*
 * Tests the kitchen card of the project page against the drawing kept by the test backend.
 * ScriptedLook takes the place of the look sheet and the line move through
 * kitchenCardHooksProvider, so a look change runs from the pick, through the move if a line was
 * chosen, to the save, and then to the report if boxes moved. Tests that script a look call
 * useLook before openProject, then compare the stored version, colour and boxes with what the
 * hooks recorded. The others check the empty card, the totals, the view switch and the translated
 * texts.
 */
#include "presentation/common/layout/kitchen_card_hooks.h"
#include "presentation/common/layout/kitchen_thumbnail.h"
#include "presentation/common/layout/project_kitchen_card.h"

#include "../three_d/kitchen_3d_fixture.h"

#include "../../../../features/layout/drawing/drawing_fixtures.h"

#include "ui/buttons/segmented_button.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace kitchen3dtest {

using layout::LayoutDocument;
using layout::testing_support::straightKitchen;

// The look change's pieces as a user would drive them: the sheet answers `answer`, the move
// answers `moveTo` (none: nothing moves); what the card asked is kept.
struct ScriptedLook {
    // An empty value plays a sheet that was dismissed without a choice.
    std::optional<KitchenLook> answer;
    std::optional<LayoutDocument> moveTo;
    // Runs while the sheet is open, before it answers.
    std::function<void()> whileOpen;
    // Counts the calls of the move hook, including those that report nothing moved.
    int moves = 0;
    // Filled only when the card reports a move, so an empty function shows that no undo was
    // offered.
    std::function<void()> undo;
    QList<QString> movedToLines;

    // The lambdas capture this, so the ScriptedLook must outlive the page that uses the hooks and
    // must stay at its address. The tests keep it as a local and hand it over by reference.
    KitchenLookHooks hooks()
    {
        return { .pick
            = [this](QWidget *, KitchenLookRequest) -> QCoro::Task<std::optional<KitchenLook>> {
                    // Runs after the card has opened the sheet and before it gets the answer,
                    // which lets a test change the stored drawing in between.
                    if (whileOpen)
                        whileOpen();
                    co_return answer;
                },
            .move = [this](LayoutDocument doc, QList<layout::CatalogItem>, QString lineId,
                        QString lineName) -> QCoro::Task<KitchenLineMove> {
                ++moves;
                movedToLines.append(lineId);
                // Without moveTo the document goes back as it came and moved is false, but the
                // line's id and name are still returned. That plays a line whose boxes all match
                // already.
                KitchenLineMove result { .doc = moveTo.value_or(doc),
                    .lineId = lineId,
                    .lineName = lineName,
                    .moved = moveTo.has_value() };
                co_return result;
            },
            .reportMove = [this](QWidget *, const KitchenLineMove &,
                              std::function<void()> action) { undo = std::move(action); } };
    }
};

class ProjectKitchenCardTest : public Kitchen3dScreens {
protected:
    // A fatal failure during sign-in ends SetUp here, and googletest then skips the test body.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(signInWithProject()); }

    void useLook(ScriptedLook &look)
    {
        container.overrideWithValue(
            kitchenCardHooksProvider, KitchenCardHooks { .look = look.hooks() });
    }

    // Waits only until the card is visible, not until its drawing has loaded. Tests that depend on
    // the drawing wait for its text or picture as well.
    void openProject()
    {
        open(u"/projects/detail/"_s + projectId, QLocale(QLocale::English), QSize(1280, 900));
        ASSERT_TRUE(testsupport::waitUntil([this] { return shown<ProjectKitchenCard>({}); }));
    }

    // Gives an empty string while the label is not shown, so it can be polled before the card has
    // built its labels.
    [[nodiscard]] QString text(const QString &name) const
    {
        const QLabel *label = shown<QLabel>(name);
        return label ? label->text() : QString();
    }

    // Also false while no card is shown, so waiting on it covers a card that is still being built.
    [[nodiscard]] bool cardIdle() const
    {
        const auto *card = shown<ProjectKitchenCard>({});
        return card && !card->isBusy();
    }
};

TEST_F(ProjectKitchenCardTest, AProjectWithoutADrawingInvitesToDrawOrToStartFromAShape)
{
    openProject();
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"kitchenCardEmpty"_s); }));
    EXPECT_FALSE(shown<QWidget>(u"kitchen-view"_s));
    render(u"kitchen-card-empty"_s);
    // The shape picked on the card travels to the editor in the query of the route, next to the
    // project id.
    click(u"kit-shape-lIsland"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] {
        return location() == u"/layout?projectId="_s + projectId + u"&shape=lIsland"_s;
    }));
}

TEST_F(ProjectKitchenCardTest, ADrawnKitchenShowsItsTotalsPricesAndSwitchesBetweenElevationAndPlan)
{
    storeLayout(straightKitchen());
    openProject();
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<KitchenThumbnail>({}); }));
    EXPECT_EQ(text(u"kitchen-line"_s), u"No cabinet line chosen"_s);
    EXPECT_EQ(text(u"kitchen-totals"_s), u"5 boxes · Base 7.5 lf · Wall 5.0 lf"_s);
    EXPECT_FALSE(shown<KitchenThumbnail>({})->showsPlan());
    auto *views = shown<ui::SegmentedButton>(u"kitchen-view"_s);
    ASSERT_NE(views, nullptr);
    // The selection is set in code rather than by a click, so the signal the card reacts to is
    // emitted by hand. Index 1 is the plan and index 0 the elevation.
    views->setSelected({ 1 });
    emit views->selectionChanged({ 1 });
    ASSERT_TRUE(testsupport::waitUntil([this] {
        const auto *picture = shown<KitchenThumbnail>({});
        return picture && picture->showsPlan();
    }));
    render(u"kitchen-card-drawn"_s);
    click(u"kitchen-price"_s);
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return location() == u"/layout?projectId="_s + projectId + u"&price=1"_s; }));
}

TEST_F(
    ProjectKitchenCardTest, ALookChangeIsSavedOverTheDrawingsVersionAndItsUndoBringsTheDrawingBack)
{
    // A project with quotes shows the look change as a button of its own.
    storeLayout(straightKitchen());
    const LayoutDocument before = *storedLayout();
    // The straight kitchen has five boxes and mid(0, 4) drops the last. Four stored placements
    // therefore prove that the moved document was saved, and five that the undo restored the old
    // one.
    LayoutDocument moved = before.withPlacements(before.placements().mid(0, 4));
    ScriptedLook look { .answer = KitchenLook { .hex = u"#22384F"_s, .lineId = u"line-b"_s },
        .moveTo = moved };
    useLook(look);
    post(u"/quotes"_s, Json { { "project_id", projectId.toStdString() }, { "name", "First" } });
    openProject();
    click(u"kitchen-change-look"_s);
    // The move is reported after the save, so once undo is filled the stored layout can be read
    // without another wait.
    ASSERT_TRUE(testsupport::waitUntil([&] { return bool(look.undo); }));
    const LayoutDocument saved = *storedLayout();
    EXPECT_EQ(saved.version(), before.version() + 1);
    EXPECT_EQ(saved.doorColorHex(), u"#22384F"_s);
    EXPECT_EQ(saved.lineId(), u"line-b"_s);
    EXPECT_EQ(saved.placements().size(), 4);
    // The undo makes a save of its own, so the card has to be done with the first one.
    ASSERT_TRUE(testsupport::waitUntil([this] { return cardIdle(); }));

    look.undo();
    // Undo does not turn the version back but saves the old content as a new one. A drawing at
    // version 1 gets its look as version 2 and is restored as version 3.
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return storedLayout()->version() == saved.version() + 1; }));
    const LayoutDocument restored = *storedLayout();
    EXPECT_EQ(restored.placements().size(), 5);
    EXPECT_FALSE(restored.doorColorHex());
    EXPECT_FALSE(restored.lineId());
    // The stored drawing is not enough: the card itself has to show the restored totals.
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return text(u"kitchen-totals"_s) == u"5 boxes · Base 7.5 lf · Wall 5.0 lf"_s; }));
}

TEST_F(ProjectKitchenCardTest, LookChangesThatMoveNothingOrAreDismissedOfferNoUndo)
{
    storeLayout(straightKitchen());
    struct Case {
        const char *what;
        std::optional<KitchenLook> answer;
        // The colour stored once the case is over, whether this case saved it or an earlier one
        // did.
        std::optional<QString> hex;
        int moves;
    };
    // The cases share one drawing and run in this order. The dismissed sheet expects #1F1F1F
    // because the case before it saved that colour, so moving or removing a case changes what the
    // next one must expect.
    const Case cases[] {
        { "a colour alone: no move at all", KitchenLook { .hex = u"#7D8C74"_s }, u"#7D8C74"_s, 0 },
        { "a line whose boxes all match", KitchenLook { .hex = u"#1F1F1F"_s, .lineId = u"l2"_s },
            u"#1F1F1F"_s, 1 },
        { "the sheet dismissed", std::nullopt, u"#1F1F1F"_s, 0 },
    };
    ScriptedLook look;
    useLook(look);
    post(u"/quotes"_s, Json { { "project_id", projectId.toStdString() }, { "name", "First" } });
    openProject();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        look.answer = c.answer;
        // Only the count is reset for each case. The undo is left alone, since it has to stay
        // empty through all of them.
        look.moves = 0;
        const std::int64_t version = storedLayout()->version();
        // The card works on the drawing it shows: the one stored last.
        ASSERT_TRUE(testsupport::waitUntil([&] {
            const auto shown = container.read(projectKitchenProvider(projectId));
            return !shown.isLoading() && shown.hasValue()
                && shown.value().doc->version() == version;
        }));
        click(u"kitchen-change-look"_s);
        ASSERT_TRUE(testsupport::waitUntil([this] { return cardIdle(); }));
        // An answered sheet saves exactly one new version. A dismissed one gives no version to
        // wait for, so its case goes straight to the checks.
        if (c.answer)
            ASSERT_TRUE(testsupport::waitUntil([&] {
                return storedLayout()->version() == version + 1;
            })) << notice().toStdString();
        EXPECT_EQ(storedLayout()->doorColorHex(), c.hex);
        EXPECT_EQ(look.moves, c.moves);
        EXPECT_FALSE(look.undo);
    }
}

TEST_F(ProjectKitchenCardTest, ASaveSomeoneElseMadeMeanwhileIsRefusedSaidAndShownInstead)
{
    storeLayout(straightKitchen());
    const LayoutDocument before = *storedLayout();
    ScriptedLook look { .answer = KitchenLook { .hex = u"#22384F"_s } };
    useLook(look);
    post(u"/quotes"_s, Json { { "project_id", projectId.toStdString() }, { "name", "First" } });
    openProject();
    // The card must hold the five-box drawing before the click. If it loaded only after the other
    // save, it would start from the newer version and there would be no conflict.
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return text(u"kitchen-totals"_s).startsWith(u"5 boxes"_s); }));
    // Another designer removes a box while the sheet is open.
    look.whileOpen
        = [this, before] { storeLayout(before.withPlacements(before.placements().mid(0, 3))); };
    click(u"kitchen-change-look"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] {
        return notice()
            == u"Someone else changed this drawing. It was reloaded; pick the color again."_s;
    }));
    ASSERT_TRUE(testsupport::waitUntil([this] { return cardIdle(); }));
    // The other save kept the first three of the five boxes, so this text shows that the card took
    // over the newer drawing.
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return text(u"kitchen-totals"_s).startsWith(u"3 boxes"_s); }));
    // The refused save leaves no trace: the other person's drawing stays without a door colour,
    // and no undo is offered.
    EXPECT_FALSE(storedLayout()->doorColorHex());
    EXPECT_FALSE(look.undo);
    // The notice asks for the colour to be picked again, so the button has to be usable once more.
    const auto *button = shown<QAbstractButton>(u"kitchen-change-look"_s);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
}

} // namespace kitchen3dtest

namespace kitchen3dtest {

TEST_F(ProjectKitchenCardTest, TheCardReadsInPortugueseAndSpanish)
{
    storeLayout(straightKitchen());
    // The numbers keep their decimal point in both languages; only the words around them change.
    const std::pair<QLocale, QString> languages[] {
        { QLocale(QLocale::Portuguese, QLocale::Brazil),
            u"5 caixas · Base 7.5 pé lin. · Aéreo 5.0 pé lin."_s },
        { QLocale(QLocale::Spanish, QLocale::Spain),
            u"5 cajas · Base 7.5 pie lin. · Pared 5.0 pie lin."_s },
    };
    for (const auto &[locale, expected] : languages) {
        const QString &totals = expected; // clang before 16 cannot capture a structured binding
        SCOPED_TRACE(locale.name().toStdString());
        // openProject is fixed to English, so the page is opened directly with the locale, after
        // the window of the pass before is gone.
        delete window;
        open(u"/projects/detail/"_s + projectId, locale, QSize(1280, 900));
        ASSERT_TRUE(testsupport::waitUntil([&] { return text(u"kitchen-totals"_s) == totals; }));
        render(u"kitchen-card-drawn-"_s + locale.name());
    }
}

TEST_F(ProjectKitchenCardTest, TheEmptyCardReadsInPortugueseAndSpanish)
{
    for (const QLocale &locale : { QLocale(QLocale::Portuguese, QLocale::Brazil),
             QLocale(QLocale::Spanish, QLocale::Spain) }) {
        SCOPED_TRACE(locale.name().toStdString());
        delete window;
        open(u"/projects/detail/"_s + projectId, locale, QSize(1280, 900));
        ASSERT_TRUE(
            testsupport::waitUntil([this] { return shown<QWidget>(u"kitchenCardEmpty"_s); }));
        // The shape buttons belong to the empty card in these languages too, not just its frame.
        EXPECT_TRUE(shown<QWidget>(u"kit-shape-lIsland"_s));
        render(u"kitchen-card-empty-"_s + locale.name());
    }
}

} // namespace kitchen3dtest
