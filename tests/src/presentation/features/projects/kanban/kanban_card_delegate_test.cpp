#include "presentation/common/projects/kanban_board/kanban_card_delegate.h"
#include "presentation/common/projects/kanban_board/kanban_column_model.h"
#include "presentation/common/projects/kanban_board/kanban_column_view.h"

#include "l10n/app_localizations.h"

#include "support/wait.h"
#include "ui/theme.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace kanbancarddelegatetest {

/// Two cards in a column view painted by the delegate, on a clock the test moves.
class KanbanCardDelegateTest : public testing::Test {
protected:
    void SetUp() override
    {
        context.l10n = &l10n;
        delegate = new KanbanCardDelegate(context);
        delegate->setFadeClock([this] { return now; });
        for (const QString &id : { u"p1"_s, u"p2"_s }) {
            Project project;
            project.id = id;
            project.title = u"Kitchen "_s + id;
            projects << project;
        }
        model.setProjects(projects, {});
        view = std::make_unique<KanbanColumnView>(&model, delegate);
        delegate->setParent(view.get());
        view->resize(330, 400);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }

    /// The colour in the middle of the first card's title line, painted now.
    QColor firstCardAt(const QPoint &offset)
    {
        view->viewport()->repaint();
        const QImage image = view->viewport()->grab().toImage();
        return image.pixelColor(view->visualRect(model.index(0)).topLeft() + offset);
    }

    const AppLocalizations l10n { u"en"_s };
    KanbanCardContext context;
    KanbanCardDelegate *delegate = nullptr;
    KanbanColumnModel model;
    QList<Project> projects;
    std::unique_ptr<KanbanColumnView> view;
    qint64 now = 0;
};

TEST_F(KanbanCardDelegateTest, ThePendingVeilDeepensOverItsFade)
{
    const QPoint blank(200, 6); // inside the card, above its texts
    const QColor before = firstCardAt(blank);
    model.setProjects(projects, { u"p1"_s });
    QList<int> differences;
    for (const qint64 at : { 0, 100, 200 }) {
        now = at;
        const QColor shown = firstCardAt(blank);
        differences << std::abs(shown.lightness() - before.lightness());
    }
    EXPECT_EQ(differences.first(), 0) << "the veil starts from nothing";
    EXPECT_GT(differences[1], 0);
    EXPECT_GT(differences[2], differences[1]) << "and deepens until the fade ends";
}

TEST_F(KanbanCardDelegateTest, APendingCardsRingKeepsTurningAfterTheFade)
{
    model.setProjects(projects, { u"p1"_s });
    now = 0;
    firstCardAt({});
    const QRect row = view->visualRect(model.index(0));
    const QPointF centre(row.width() / 2.0, (row.height() - ProjectKanbanCard::kGap) / 2.0);
    // The ring has a radius of 12 about the card's centre; a quarter of it is a gap that turns
    // clockwise once a second. At 0.4 s the gap covers the ring's right end, at 0.65 s it has
    // moved on to the bottom.
    const QPoint right = (centre + QPointF(12, 0)).toPoint();
    QList<QColor> shown;
    for (const qint64 at : { 400, 650, 1400 }) {
        now = at;
        shown << firstCardAt(right);
    }
    EXPECT_NE(shown[0], shown[1]) << "the ring stood still";
    EXPECT_EQ(shown[0], shown[2]) << "a whole turn later it stands as before";
}

TEST_F(KanbanCardDelegateTest, TheCardUnderThePointerIsHighlightedMoreWhilePressed)
{
    const QPoint inside = view->visualRect(model.index(0)).center();
    // The pointer may rest where an earlier test left it, and a move to where it is sends no
    // event: it goes somewhere else first.
    QTest::mouseMove(view->viewport(), inside + QPoint(0, 1));
    QTest::mouseMove(view->viewport(), inside);
    EXPECT_TRUE(testsupport::waitUntil([&] { return delegate->hoveredRow() == 0; }));
    EXPECT_EQ(delegate->pressedRow(), -1);
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, inside);
    EXPECT_EQ(delegate->pressedRow(), 0);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, inside);
    EXPECT_EQ(delegate->pressedRow(), -1);
    EXPECT_EQ(delegate->hoveredRow(), 0);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view->viewport(), &leave);
    EXPECT_EQ(delegate->hoveredRow(), -1);
}

TEST_F(KanbanCardDelegateTest, MeasuredCardsStayWithinTheirBudgetAsNewCardsArrive)
{
    const QStyleOptionViewItem option;
    const int firstHeight = delegate->sizeHint(option, model.index(0)).height();
    QList<Project> arrivals;
    for (int i = 0; i < KanbanCardDelegate::kMeasuredCards + 10; ++i) {
        Project project;
        project.id = u"m%1"_s.arg(i);
        project.title = u"Pantry %1"_s.arg(i);
        arrivals << project;
    }
    model.setProjects(arrivals, {});
    for (int row = 0; row < arrivals.size(); ++row)
        (void)delegate->sizeHint(option, model.index(row));
    EXPECT_EQ(delegate->measuredCards(), KanbanCardDelegate::kMeasuredCards);
    model.setProjects(projects, {});
    EXPECT_EQ(delegate->sizeHint(option, model.index(0)).height(), firstHeight)
        << "a card let go is measured again alike";
}

/// Every thumbnail is on its way with its size unknown; the test turns the ring.
class TurningPictures final : public KanbanCardPictures {
public:
    KanbanThumbnailView thumbnail(const QString &) override
    {
        KanbanThumbnailView view;
        view.turn = turn;
        return view;
    }
    std::optional<QImage> avatar(const QString &) override { return std::nullopt; }
    void retry(const QString &) override { }
    qreal turn = 0;
};

TEST_F(KanbanCardDelegateTest, TheLoadingRingTurnsOverTheKeptCard)
{
    TurningPictures pictures;
    context.pictures = &pictures;
    projects.first().latestDrawingThumbnail = u"https://pictures.test/a.png"_s;
    model.setProjects(projects, {});
    view->viewport()->repaint();
    const QRectF strip = delegate->hitAreas(0).loadingBox;
    ASSERT_FALSE(strip.isNull());
    // On the ring up and to the left of its centre: outside the arc at the start of a turn,
    // inside it half a turn on.
    const QPointF onRing = strip.center() + QPointF(-10, -10) * M_SQRT1_2;
    const QPoint probe(int(std::floor(onRing.x())), int(std::floor(onRing.y())));
    const auto inked = [&] {
        view->viewport()->repaint();
        const QColor colour = view->viewport()->grab().toImage().pixelColor(probe);
        return std::abs(colour.lightness() - kanbanCardBackgroundColor(ui::theme()).lightness())
            > 40;
    };
    EXPECT_FALSE(inked());
    pictures.turn = 0.5;
    EXPECT_TRUE(inked()) << "the kept picture of the card does not stop the ring";
    context.pictures = nullptr;
}

} // namespace kanbancarddelegatetest
