/*
 * Checks the checklist's grouping and progress rules as plain functions, then the card itself in a
 * shown window. The fixture hands the card two callbacks that record what they receive, one for a
 * toggled item and one for an added title, the second also confirming the title while `accepted`
 * is set. A test gives the card items through `setItems`, clicks or types, and reads the records.
 * The callbacks change no item, so the card goes on showing what it was last given until the next
 * `setItems`. Widgets are found by object name under the window.
 */
#include "presentation/features/calendar/activity_detail/activity_checklist_card.h"

#include "l10n/localization_scope.h"
#include "presentation/common/html/note_editor.h"

#include "support/wait.h"
#include "ui/buttons/checkbox.h"
#include "ui/progress/linear_progress.h"
#include "ui/theme.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace activitychecklistcardtest {

// An item with the title "Item 1" for the id "1"; without a phase it belongs to the general group.
ActivityChecklistItem itemOf(const QString &id, std::optional<ChecklistPhase> phase = std::nullopt)
{
    ActivityChecklistItem item;
    item.id = id;
    item.title = u"Item "_s + id;
    item.phase = phase;
    return item;
}

// Flattens the groups into one list with a "|" after each, the last included, so a single
// comparison covers the order, the members and the group borders.
QStringList idsOf(const QList<ChecklistPhaseGroup> &groups)
{
    QStringList shown;
    for (const ChecklistPhaseGroup &group : groups) {
        for (const ActivityChecklistItem &item : group.items)
            shown.append(item.id);
        shown.append(u"|"_s);
    }
    return shown;
}

TEST(ActivityChecklistRules, PhasesComeInTheirOrderWithGeneralLast)
{
    // Mixed on purpose: g1, a1, b1, g2, b2 must come out as b1 b2, then a1, then g1 g2. Items of
    // one phase keep the order they came in.
    const QList<ActivityChecklistItem> items { itemOf(u"g1"_s),
        itemOf(u"a1"_s, ChecklistPhase::After), itemOf(u"b1"_s, ChecklistPhase::Before),
        itemOf(u"g2"_s), itemOf(u"b2"_s, ChecklistPhase::Before) };
    const QList<ChecklistPhaseGroup> groups = checklistPhaseGroups(items);
    // Fatal, because the lines below index into the list and would run past its end if groups were
    // lacking.
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups.at(0).phase, ChecklistPhase::Before);
    EXPECT_EQ(groups.at(1).phase, ChecklistPhase::After);
    EXPECT_FALSE(groups.at(2).phase);
    EXPECT_EQ(idsOf(groups),
        (QStringList { u"b1"_s, u"b2"_s, u"|"_s, u"a1"_s, u"|"_s, u"g1"_s, u"g2"_s, u"|"_s }));
}

TEST(ActivityChecklistRules, ProgressIsFullWithNothingToDo)
{
    // A total of 0 counts as finished, so it gives 1.0 and not a division by zero; 3 of 5 gives
    // 0.6.
    const struct {
        qint64 total;
        qint64 completed;
        double progress;
    } cases[] = { { 0, 0, 1.0 }, { 5, 5, 1.0 }, { 5, 3, 0.6 }, { 4, 0, 0.0 } };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(checklistProgress(c.total, c.completed), c.progress) << c.total;
}

// The card in a window, with the page's actions recorded.
class ActivityChecklistCardTest : public testing::Test {
protected:
    void SetUp() override
    {
        window = new QWidget;
        new LocalizationScope(window, QLocale(QLocale::English));
        auto *layout = new QVBoxLayout(window);
        // The task awaits nothing, so it ends within the call and `toggled` is filled as soon as
        // the card makes it.
        card = new ActivityChecklistCard(
            [this](QString id, std::optional<QString> note) -> QCoro::Task<> {
                toggled.append({ id, note });
                co_return;
            },
            [this](QString title, std::function<void()> taken) {
                added.append(title);
                // Calling `taken` tells the card that the title was stored. With `accepted` off it
                // is never called, as when the page's request fails.
                if (accepted)
                    taken();
            });
        layout->addWidget(card);
        window->resize(480, 720);
        window->show();
        // Clicks and visibility checks need a window that is really on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    // The card belongs to the window through its layout and goes with it.
    void TearDown() override { delete window; }

    // Clicks near the left edge of the named row, at half its height. A missing row ends only this
    // helper: the calling test runs on, with the failure recorded.
    void tap(const QString &name)
    {
        auto *row = window->findChild<QWidget *>(name);
        ASSERT_NE(row, nullptr) << name.toStdString();
        QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(10, row->height() / 2));
    }

    QWidget *window = nullptr;
    ActivityChecklistCard *card = nullptr;
    // The item's id and the note sent with it. No value means the card asked for no note, which
    // differs from an empty note.
    QList<std::pair<QString, std::optional<QString>>> toggled;
    QStringList added;
    // Whether the page's addition goes through.
    bool accepted = true;
};

TEST_F(ActivityChecklistCardTest, TheCountersComeFromTheActivityAndTheRowsFromTheItems)
{
    // No items, yet 1 of 3 done: the count must come from the two numbers and not from the rows,
    // which are empty here.
    card->setItems({}, 3, 1);
    EXPECT_EQ(window->findChild<QLabel *>(u"checklistCount"_s)->text(), u"1/3"_s);
    EXPECT_NE(window->findChild<QWidget *>(u"checklistEmpty"_s), nullptr);
    EXPECT_FALSE(window->findChild<ui::LinearProgress *>(u"checklistProgress"_s)
                     ->property("complete")
                     .toBool());
    // With nothing to do the bar counts as complete, in line with the 1.0 that `checklistProgress`
    // gives for 0 of 0.
    card->setItems({}, 0, 0);
    EXPECT_EQ(window->findChild<QLabel *>(u"checklistCount"_s)->text(), u"0/0"_s);
    EXPECT_TRUE(window->findChild<ui::LinearProgress *>(u"checklistProgress"_s)
                    ->property("complete")
                    .toBool());

    // The header folds the card to itself and opens it again.
    card->setItems({ itemOf(u"1"_s) }, 1, 0);
    tap(u"checklistHeader"_s);
    // Folding takes the rows out of the card instead of hiding them, so the lookup finds nothing.
    EXPECT_EQ(window->findChild<QWidget *>(u"checklistItem_1"_s), nullptr);
    tap(u"checklistHeader"_s);
    EXPECT_NE(window->findChild<QWidget *>(u"checklistItem_1"_s), nullptr);
}

TEST_F(ActivityChecklistCardTest, OnlyAnOpenItemThatNeedsANoteAndHasNoneAsksForOne)
{
    // Each of the first three items lacks one reason to ask: the first is already done, the second
    // has its note, and the third needs a photo, not a note. Only the fourth is open, needs a note
    // and has none.
    ActivityChecklistItem doneNeedsNote = itemOf(u"done"_s);
    doneNeedsNote.requiresNote = true;
    doneNeedsNote.isCompleted = true;
    ActivityChecklistItem hasNote = itemOf(u"noted"_s);
    hasNote.requiresNote = true;
    hasNote.note = u"**Level** ok"_s;
    ActivityChecklistItem needsPhoto = itemOf(u"photo"_s);
    needsPhoto.requiresPhoto = true;
    ActivityChecklistItem needsNote = itemOf(u"open"_s);
    needsNote.requiresNote = true;
    card->setItems({ doneNeedsNote, hasNote, needsPhoto, needsNote }, 4, 1);

    tap(u"checklistItem_done"_s);
    tap(u"checklistItem_noted"_s);
    tap(u"checklistItem_photo"_s);
    // All three go straight through, in the order of the taps and without a note. The missing
    // photo does not hold its item back; it only leaves the photo badge unmet.
    ASSERT_TRUE(testsupport::waitUntil([&] { return toggled.size() == 3; }));
    EXPECT_EQ(toggled.at(0), std::pair(u"done"_s, std::optional<QString>()));
    EXPECT_EQ(toggled.at(1), std::pair(u"noted"_s, std::optional<QString>()));
    EXPECT_EQ(toggled.at(2), std::pair(u"photo"_s, std::optional<QString>()));
    EXPECT_FALSE(window->findChild<QWidget *>(u"checklistItem_photo"_s)
                     ->findChild<QWidget *>(u"checklistPhotoBadge"_s)
                     ->property("met")
                     .toBool());
    EXPECT_TRUE(window->findChild<QWidget *>(u"checklistItem_noted"_s)
                    ->findChild<QWidget *>(u"checklistNoteBadge"_s)
                    ->property("met")
                    .toBool());

    // Taps the open item, types into the note dialog and presses the named button. It returns only
    // when the editor is gone, so the next call cannot pick up the old one. It can be used
    // repeatedly because the recorded toggles leave the item open and without a note.
    const auto answerDialog = [&](const QString &typed, const QString &button) {
        tap(u"checklistItem_open"_s);
        NoteEditor *editor = nullptr;
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return (editor = window->findChild<NoteEditor *>(u"checklistNoteEditor"_s)); }));
        editor->textEdit()->setPlainText(typed);
        QTest::mouseClick(window->findChild<QAbstractButton *>(button), Qt::LeftButton);
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return window->findChild<NoteEditor *>(u"checklistNoteEditor"_s) == nullptr; }));
    };
    answerDialog(u"Gap left"_s, u"checklistNoteCancel"_s);
    // Gives a toggle still in the queue the chance to arrive, without which the unchanged count
    // would prove little.
    testsupport::runQueuedWork();
    EXPECT_EQ(toggled.size(), 3);
    answerDialog(QString(), u"checklistNoteSave"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return toggled.size() == 4; }));
    // Saving an empty editor still toggles the item, with a note that is present but empty.
    EXPECT_EQ(toggled.at(3), std::pair(u"open"_s, std::optional<QString>(u""_s)));
    answerDialog(u" Gap left "_s, u"checklistNoteSave"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return toggled.size() == 5; }));
    // The note is passed on as typed, with its outer blanks, unlike a new title, which is trimmed.
    EXPECT_EQ(toggled.at(4), std::pair(u"open"_s, std::optional<QString>(u" Gap left "_s)));
}

// Each item shows a check box ticked as the item stands; a click on the box is the row's click.
TEST_F(ActivityChecklistCardTest, EachItemHasABoxTickedAsItStands)
{
    ActivityChecklistItem done = itemOf(u"done"_s);
    done.isCompleted = true;
    ActivityChecklistItem required = itemOf(u"required"_s);
    required.isRequired = true;
    card->setItems({ done, required, itemOf(u"open"_s) }, 3, 1);
    const struct {
        QString row;
        Qt::CheckState state;
        bool error; // a required item still open
    } cases[] = { { u"checklistItem_done"_s, Qt::Checked, false },
        { u"checklistItem_required"_s, Qt::Unchecked, true },
        { u"checklistItem_open"_s, Qt::Unchecked, false } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row.toStdString());
        auto *row = window->findChild<QWidget *>(c.row);
        ASSERT_NE(row, nullptr);
        auto *box = row->findChild<ui::Checkbox *>(u"checklistItemCheck"_s);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(testsupport::waitUntil([&] { return box->isVisible(); }));
        EXPECT_EQ(box->checkState(), c.state);
        // Checked in both directions: the required open item must have the error color, and the
        // done and the optional ones must not.
        EXPECT_EQ(box->boxColor() == ui::theme().colors.error, c.error);
    }
    auto *box = window->findChild<QWidget *>(u"checklistItem_done"_s)
                    ->findChild<ui::Checkbox *>(u"checklistItemCheck"_s);
    // The click below goes to a position in the window, so the box must have reached its final
    // place first.
    testsupport::settleLayouts();
    // Sent to the native window and not to the box, so Qt itself finds the widget under the
    // pointer, as with a real click. Sending it to the box would pass even if something else lay
    // over it.
    QTest::mouseClick(box->window()->windowHandle(), Qt::LeftButton, {},
        box->mapTo(box->window(), box->rect().center()));
    ASSERT_TRUE(testsupport::waitUntil([&] { return toggled.size() == 1; }));
    EXPECT_EQ(toggled.at(0).first, u"done"_s);
    // The box shows the stored state until the card is given the item again.
    EXPECT_EQ(box->checkState(), Qt::Checked);
}

TEST_F(ActivityChecklistCardTest, ATitleIsAddedTrimmedAndBlanksStayInTheField)
{
    card->setItems({ itemOf(u"1"_s) }, 1, 0);
    auto *field = window->findChild<QLineEdit *>(u"checklistAddField"_s);
    ASSERT_NE(field, nullptr);
    field->setText(u"   "_s);
    // Blanks alone are not a title: nothing is sent, and the field is not cleared either.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(added.isEmpty());
    EXPECT_EQ(field->text(), u"   "_s);
    field->setText(u"  Seal the sink  "_s);
    QTest::mouseClick(
        window->findChild<QAbstractButton *>(u"checklistAddButton"_s), Qt::LeftButton);
    EXPECT_EQ(added, QStringList { u"Seal the sink"_s });
    // The field is emptied because the callback confirmed the title through `taken`.
    EXPECT_TRUE(window->findChild<QLineEdit *>(u"checklistAddField"_s)->text().isEmpty());

    // A title the page could not add stays to be sent again.
    accepted = false;
    field = window->findChild<QLineEdit *>(u"checklistAddField"_s);
    field->setText(u"Grout"_s);
    // This time `taken` is not called, so "Grout" is sent but must remain in the field.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(added.last(), u"Grout"_s);
    EXPECT_EQ(window->findChild<QLineEdit *>(u"checklistAddField"_s)->text(), u"Grout"_s);

    // A title being typed survives new items from the page.
    window->findChild<QLineEdit *>(u"checklistAddField"_s)->setText(u"Half"_s);
    card->setItems({ itemOf(u"1"_s), itemOf(u"2"_s) }, 2, 0);
    EXPECT_EQ(window->findChild<QLineEdit *>(u"checklistAddField"_s)->text(), u"Half"_s);
}

// Items coming in while a title is typed, the one just added among them, move neither the field
// nor the caret: the user keeps typing where he was.
TEST_F(ActivityChecklistCardTest, TheAddFieldStaysPutWhileItemsComeIn)
{
    // At the top of its page, as the card stands on the activity page.
    static_cast<QVBoxLayout *>(window->layout())->addStretch(1);
    card->setItems({ itemOf(u"1"_s) }, 1, 0);
    auto *field = window->findChild<QLineEdit *>(u"checklistAddField"_s);
    ASSERT_NE(field, nullptr);
    field->setFocus();
    QTest::keyClicks(field, u"Seal sink"_s);
    // Puts the caret right after "Seal", in the middle of the text, where a field that was filled
    // again would hardly leave it.
    field->setCursorPosition(4);
    // The position is worth comparing only once the layout is at rest, here and again after the
    // new items.
    testsupport::settleLayouts();
    const QPoint before = field->mapTo(window, QPoint(0, 0));

    // Two more items, one of them in the Before phase, which adds a group ahead of the general one
    // and so rearranges the rows as well as lengthening them.
    card->setItems(
        { itemOf(u"1"_s), itemOf(u"2"_s), itemOf(u"3"_s, ChecklistPhase::Before) }, 3, 0);
    testsupport::settleLayouts();
    // It must be the very same widget: a new one with the same text would lose the focus and the
    // caret.
    EXPECT_EQ(window->findChild<QLineEdit *>(u"checklistAddField"_s), field);
    EXPECT_EQ(field->mapTo(window, QPoint(0, 0)), before);
    EXPECT_EQ(field->cursorPosition(), 4);
    // Typed at the caret, " the" lands between "Seal" and " sink"; with the caret at the end the
    // text would read "Seal sink the".
    QTest::keyClicks(field, u" the"_s);
    EXPECT_EQ(field->text(), u"Seal the sink"_s);
}

} // namespace activitychecklistcardtest
