/*
 * Drives the overlay that keeps a minimised ticket draft as a floating pill, from showing it to
 * handing its files back. A test shows a draft with a restore callback, may add screenshots to it,
 * and then opens it by a click or a direct call; the callback receives the files in order.
 * Captures finish asynchronously, so the tests wait for the overlay to stop capturing or for the
 * file count to change before they check results. The screenshot service is shared between the
 * fixture and the overlay, which lets a test take away the area to capture.
 */
#include "presentation/features/support/draft/ticket_draft_overlay.h"

#include "l10n/localization_scope.h"
#include "presentation/common/support/screenshot_service.h"
#include "presentation/features/support/draft/ticket_draft_pill.h"

#include "support/wait.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;
using testsupport::waitUntil;

namespace ticketdraftoverlaytest {

QStringList namesOf(const QList<PendingAttachment> &attachments)
{
    QStringList names;
    for (const PendingAttachment &attachment : attachments)
        names.append(attachment.fileName);
    return names;
}

// A window with a page to capture and a navigator the pill floats over.
class DraftPill : public testing::Test {
protected:
    // The page is what gets captured, and the navigator inside it is the parent the pill is shown
    // on.
    DraftPill()
    {
        window.resize(900, 640);
        page = new QWidget(&window);
        page->setGeometry(0, 0, 900, 640);
        navigator = new QWidget(page);
        navigator->setGeometry(0, 0, 900, 640);
        screenshots->setBoundary(page);
        window.show();
    }

    void click(QWidget *widget)
    {
        // A fatal assertion leaves only this helper, not the test that called it; it keeps the
        // null widget from being used below.
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    /// Shows a draft that records what it is restored with.
    void showDraft(const QList<PendingAttachment> &attachments)
    {
        // Each restore adds one list of names, so the size of restored also tells how often the
        // callback ran.
        overlay.show(attachments, u"Novo Ticket"_s, navigator,
            [this](QList<PendingAttachment> files) { restored.append(namesOf(files)); });
    }

    QString badge() const
    {
        // Visibility is asked relative to the pill, so a hidden badge reads as an empty text
        // whatever the state of the window.
        QLabel *badge = overlay.pill()->badge();
        return badge->isVisibleTo(overlay.pill()) ? badge->text() : QString();
    }

    // The service's clock reads this value, which makes the file name of a capture predictable. It
    // is declared before the service, and the service before the overlay that is built from it.
    qint64 now = 1767225600000;
    std::shared_ptr<ScreenshotService> screenshots
        = std::make_shared<ScreenshotService>([this] { return now; });
    TicketDraftOverlay overlay { screenshots };
    QWidget window;
    QWidget *page;
    QWidget *navigator;
    LocalizationScope scope { &window, QLocale(u"pt_BR"_s) };
    QList<QStringList> restored;
};

TEST_F(DraftPill, CountsTheFilesAddsACaptureAndHandsThemBackInOrder)
{
    showDraft({ { u"orçamento.pdf"_s, "%PDF" }, { u"cozinha.jpg"_s, "jpg" } });
    ASSERT_NE(overlay.pill(), nullptr);
    EXPECT_TRUE(overlay.pill()->isVisible());
    EXPECT_EQ(overlay.pill()->label()->text(), u"Novo Ticket"_s);
    EXPECT_EQ(badge(), u"2"_s);

    overlay.capture();
    EXPECT_EQ(overlay.pill()->captureAction()->text(), u"Capturando..."_s)
        << "the pill says it captures until the capture is done";
    // This call comes while the first capture is still running. Two files plus one capture make
    // three; if it were queued instead of ignored, there would be four.
    overlay.capture();
    ASSERT_TRUE(waitUntil([&] { return !overlay.isCapturing(); }));
    EXPECT_EQ(overlay.attachments().size(), 3) << "a second click while capturing is ignored";
    EXPECT_EQ(badge(), u"3"_s);
    EXPECT_EQ(overlay.pill()->captureAction()->text(), u"Capturar"_s);
    EXPECT_EQ(overlay.attachments().last().fileName, u"screenshot_1767225600000.png"_s);
    EXPECT_TRUE(overlay.attachments().last().bytes.startsWith("\x89PNG"));

    // The overlay lets go of the pill on opening, and the widget may be deleted at once or later.
    // The guarded pointer turns null on deletion, so the last check accepts either a deleted pill
    // or a hidden one.
    QPointer<TicketDraftPill> pill = overlay.pill();
    click(pill->openAction());
    ASSERT_EQ(restored.size(), 1);
    EXPECT_EQ(restored.front(),
        (QStringList { u"orçamento.pdf"_s, u"cozinha.jpg"_s, u"screenshot_1767225600000.png"_s }));
    EXPECT_EQ(overlay.pill(), nullptr);
    EXPECT_TRUE(pill.isNull() || !pill->isVisible());
}

TEST_F(DraftPill, ShowsNoBadgeUntilACaptureSucceedsAndAFailedCaptureAddsNothing)
{
    // Without a boundary there is nothing to capture, which makes the capture fail. The pill must
    // still return to its idle text so that the user can try again.
    screenshots->setBoundary(nullptr);
    showDraft({});
    EXPECT_EQ(badge(), QString());
    overlay.capture();
    ASSERT_TRUE(waitUntil([&] { return !overlay.isCapturing(); }));
    EXPECT_TRUE(overlay.attachments().isEmpty());
    EXPECT_EQ(badge(), QString());
    EXPECT_EQ(overlay.pill()->captureAction()->text(), u"Capturar"_s);

    screenshots->setBoundary(page);
    click(overlay.pill()->captureAction());
    ASSERT_TRUE(waitUntil([&] { return overlay.attachments().size() == 1; }));
    EXPECT_EQ(badge(), u"1"_s);
}

TEST_F(DraftPill, ANewDraftReplacesTheShownOneWhoseRestoreNeverRuns)
{
    showDraft({ { u"primeiro.pdf"_s, "a" } });
    // The second draft's callback sets this flag, while the first draft's would append to
    // restored, which has to stay empty.
    bool firstRestored = false;
    overlay.show({ { u"segundo.pdf"_s, "b" }, { u"terceiro.pdf"_s, "c" } }, u"Ticket"_s, navigator,
        [&](QList<PendingAttachment>) { firstRestored = true; });
    // Only visible pills are counted, because a replaced one may still be a child of the navigator
    // until it is deleted.
    const QList<TicketDraftPill *> pills = navigator->findChildren<TicketDraftPill *>();
    EXPECT_EQ(
        std::ranges::count_if(pills, [](TicketDraftPill *each) { return each->isVisible(); }), 1)
        << "one pill shows at a time";
    EXPECT_EQ(badge(), u"2"_s);
    click(overlay.pill());
    EXPECT_TRUE(firstRestored) << "a click on the bar outside its actions opens the draft";
    EXPECT_TRUE(restored.isEmpty());
}

TEST_F(DraftPill, OpeningRemovesThePillBeforeTheRestoreRunsSoItMayShowTheNextOne)
{
    // The callback shows another draft from within the restore. If the pill were removed after the
    // callback, the new one would go with it. The second restore then reaches the recording
    // callback with the same file.
    overlay.show({ { u"nota.pdf"_s, "a" } }, u"Ticket"_s, navigator,
        [this](QList<PendingAttachment> files) { showDraft(files); });
    overlay.restore();
    ASSERT_NE(overlay.pill(), nullptr);
    EXPECT_TRUE(overlay.pill()->isVisible());
    EXPECT_EQ(overlay.pill()->label()->text(), u"Novo Ticket"_s);
    overlay.restore();
    EXPECT_EQ(restored, (QList<QStringList> { { u"nota.pdf"_s } }));
}

TEST_F(DraftPill, StaysAbovePagesTheNavigatorShowsLaterAndAtTheFootOfIt)
{
    showDraft({});
    auto *later = new QWidget(navigator);
    later->setGeometry(navigator->rect());
    later->show();
    // The pill regains its place on top through queued work, so the stacking order is read after
    // that has run.
    testsupport::runQueuedWork();
    // Qt keeps child widgets in stacking order, and raising one moves it to the end of the list.
    const QList<QWidget *> stacked = navigator->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    EXPECT_EQ(stacked.last(), overlay.pill()) << "the last child paints on top";
    navigator->resize(500, 700);
    const QRect pill = overlay.pill()->geometry();
    // The bottom of a QRect is its last row, not the one after it, hence the 1 taken from the
    // height of 700. The side margins may differ by one pixel when the spare width is odd.
    EXPECT_EQ(pill.bottom(), 700 - 1 - TicketDraftPill::kBottomGap);
    EXPECT_LE(qAbs(pill.left() - (500 - 1 - pill.right())), 1) << "centred";
}

TEST_F(DraftPill, RestoringWithoutARestoreActionOnlyRemovesThePill)
{
    // The empty braces pass a callback that can't be called, so restore has to test for one before
    // running it.
    overlay.show({}, u"Ticket"_s, navigator, {});
    overlay.restore();
    EXPECT_EQ(overlay.pill(), nullptr);
}

} // namespace ticketdraftoverlaytest
