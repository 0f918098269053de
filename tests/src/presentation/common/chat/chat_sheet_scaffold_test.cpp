/*
 * Runs the chat sheet scaffold in a real window, with plain labels standing in for its header,
 * bubbles and composer. The fixture's bubble builder logs each row it is asked for, and that log,
 * next to the state name and the rows the scaffold reports, is what the tests compare. A test
 * calls make() first, hands over messages with setThread(), then searches, scrolls or closes the
 * search. Scroll ranges and row heights settle only once events have run, so the scrolling tests
 * wait for them instead of reading them at once.
 */
#include "l10n/app_localizations.h"
#include "presentation/common/chat/sheet/chat_search.h"
#include "presentation/common/chat/sheet/chat_sheet_scaffold.h"

#include "support/wait.h"

#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/text_field.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace chatsheetscaffoldtest {

Message said(const QString &id, const QString &sender, const QString &content)
{
    Message message;
    message.id = id;
    message.senderUserId = sender;
    message.content = content;
    return message;
}

// Sara and Fay talk about an order; the client's two lines have no sender user.
const QList<Message> kThread { said(u"1"_s, u"2"_s, u"The Oak vanity is 2 × 1,249.50"_s),
    said(u"2"_s, u"2"_s, u"with 10% off"_s), said(u"3"_s, u"3"_s, u"OAK doors arrive Friday"_s),
    said(u"4"_s, QString(), u"Thanks!"_s), said(u"5"_s, QString(), u"oak it is"_s) };

// One call of the bubble builder: the message it was asked for and whether the scaffold told it
// that the message begins a run.
struct Row {
    QString id;
    bool firstOfRun;
};

// The scaffold is made with `window` as its parent, so a test need not delete it unless it wants
// another one or wants it gone early.
class ChatSheetScaffoldTest : public ::testing::Test {
protected:
    // Must run before any other helper, since they use `scaffold` and `headerToggle` as set here.
    // A second call overwrites the pointer without deleting the scaffold it pointed to. With no
    // argument `onRetry` is an empty function, which leaves the failure without its retry button.
    ChatSheetScaffold *make(std::function<void()> onRetry = {})
    {
        scaffold = new ChatSheetScaffold(
            { .header =
                    [this](QWidget *parent, std::function<void()> toggle) {
                        // Kept so that a test can open and close the search as the header's own
                        // button would.
                        headerToggle = std::move(toggle);
                        ++headers;
                        return new QLabel(u"Order 1042"_s, parent);
                    },
                .bubble =
                    [this](const Message &message, qsizetype, bool firstOfRun) {
                        // Logged at the time of building, so the log's order is the order of
                        // building, and a row that is reused adds nothing.
                        built.append({ message.id, firstOfRun });
                        auto *row = new QLabel(message.content);
                        // Wrapping makes a row's height depend on its width, which gives the long
                        // order notes rows of several lines.
                        row->setWordWrap(true);
                        return row;
                    },
                .composer = new QLabel(u"composer"_s),
                .onRetry = std::move(onRetry) },
            l10n, &window);
        // A fixed size bounds how many rows fit in view; the long thread test counts on that.
        window.resize(500, 600);
        scaffold->resize(500, 600);
        scaffold->show();
        window.show();
        return scaffold;
    }

    QList<Row> shownRows()
    {
        built.clear();
        QList<Row> rows;
        for (QWidget *row : scaffold->rows()) {
            const QString text = static_cast<QLabel *>(row)->text();
            for (const Message &message : kThread) {
                if (message.content == text)
                    rows.append({ message.id, false });
            }
        }
        return rows;
    }

    // Types a query, opening the search first if it is closed. The callback is a toggle, so
    // calling it with the search open would close it. The log is cleared after the opening and
    // before the typing, so it then holds just the rows built for the query.
    void search(const QString &query)
    {
        if (!scaffold->isSearching())
            headerToggle();
        built.clear();
        scaffold->searchField()->setText(query);
    }

    // Ids in the order of building, with a star on each message that begins a run: "1*" then "2"
    // means that 2 continues the run of 1.
    [[nodiscard]] QStringList builtIds() const
    {
        QStringList ids;
        for (const Row &row : built)
            ids.append(row.id + (row.firstOfRun ? u"*"_s : QString()));
        return ids;
    }

    QWidget window;
    const AppLocalizations l10n { u"en"_s, u"US"_s };
    ChatSheetScaffold *scaffold = nullptr;
    std::function<void()> headerToggle;
    int headers = 0;
    QList<Row> built;
};

TEST_F(
    ChatSheetScaffoldTest, TheMessageAreaShowsTheLoaderFirstThenTheFailureTheEmptyThreadOrTheList)
{
    // A null `error` means that no failure is given, `withRetry` decides whether the scaffold gets
    // a retry callback, and `shown` is the expected state name.
    struct Case {
        const char *name;
        QList<Message> messages;
        bool isLoaded;
        std::optional<QString> error;
        bool withRetry;
        const char *shown;
    };
    // The cases fix the precedence. Not being loaded wins over a failure and over messages that
    // are already there, a failure wins over both an empty and a filled thread, and only then does
    // the number of messages decide.
    const QList<Case> cases {
        { "loading, failed and empty", {}, false, u"timeout"_s, true, "loader" },
        { "loading with messages", kThread, false, std::nullopt, true, "loader" },
        { "failed", kThread, true, u"Server said 502 <b>Bad</b>"_s, true, "error" },
        { "failed, no retry", {}, true, u"timeout"_s, false, "error" },
        { "empty", {}, true, std::nullopt, true, "empty" },
        { "messages", kThread, true, std::nullopt, true, "list" },
    };
    for (const Case &c : cases) {
        int retried = 0;
        make(c.withRetry ? std::function<void()>([&] { ++retried; }) : std::function<void()>());
        scaffold->setThread(c.messages, c.isLoaded, c.error);
        EXPECT_EQ(scaffold->shownState(), QString::fromLatin1(c.shown)) << c.name;
        if (scaffold->shownState() == u"error"_s) {
            const auto *text = scaffold->findChild<QLabel *>(u"chatFailureText"_s);
            EXPECT_EQ(text->text(), *c.error) << c.name;
            // One failure text holds `<b>` tags; as plain text they are displayed literally and
            // not taken as markup.
            EXPECT_EQ(text->textFormat(), Qt::PlainText) << c.name;
            auto *retry = scaffold->findChild<ui::Button *>(u"chatRetry"_s);
            EXPECT_EQ(retry->isVisibleTo(scaffold), c.withRetry) << c.name;
            if (c.withRetry) {
                // isVisibleTo() only tells that the button would show if its ancestors did. The
                // click needs a button that is really on screen, hence the wait for isVisible().
                ASSERT_TRUE(testsupport::waitUntil([&] { return retry->isVisible(); }));
                QTest::mouseClick(retry, Qt::LeftButton);
                EXPECT_EQ(retried, 1) << c.name;
            }
        }
        // The next pass calls make() again, so the old scaffold has to go before its pointer is
        // overwritten.
        delete scaffold;
    }
}

TEST_F(ChatSheetScaffoldTest, SearchFiltersContentOnlyAndRunsFollowTheFilteredList)
{
    make();
    scaffold->setThread(kThread, true);
    // Messages 1 and 2 share sender "2", so only 1 begins a run. Messages 4 and 5 both have an
    // empty sender, which counts as one sender too, so 5 continues the run of 4.
    EXPECT_EQ(builtIds(), (QStringList { u"1*"_s, u"2"_s, u"3*"_s, u"4*"_s, u"5"_s }));
    struct Case {
        QString query;
        const char *shown;
        QStringList rows;
    };
    // The query is trimmed and its case ignored: "  oak " finds "Oak", "OAK" and "oak". A query of
    // blanks alone filters nothing and brings all five rows back.
    const QList<Case> cases {
        // Message 3 follows 1 once 2 is filtered out and still begins a run of its own; 5
        // follows 3 and, having another sender, begins one too.
        { u"  oak "_s, "list", { u"1*"_s, u"3*"_s, u"5*"_s } },
        { u"   "_s, "list", { u"1*"_s, u"2"_s, u"3*"_s, u"4*"_s, u"5"_s } },
        { u"10%"_s, "list", { u"2*"_s } },
        // A sender's id or name is not searched.
        { u"Sara"_s, "noResults", {} },
    };
    for (const Case &c : cases) {
        search(c.query);
        EXPECT_EQ(scaffold->shownState(), QString::fromLatin1(c.shown)) << c.query.toStdString();
        EXPECT_EQ(builtIds(), c.rows) << c.query.toStdString();
    }
    // A new message keeps the open search filtering.
    search(u"oak"_s);
    QList<Message> grown = kThread;
    grown.append(said(u"6"_s, u"2"_s, u"Oak stain sample sent"_s));
    // Clearing here separates the rows that setThread() builds from those the search has just
    // built. Message 6 follows 5 in the filtered list and has another sender, so it begins a run.
    built.clear();
    scaffold->setThread(grown, true);
    EXPECT_EQ(builtIds(), (QStringList { u"1*"_s, u"3*"_s, u"5*"_s, u"6*"_s }));
    // An empty thread shows its empty state whatever is typed.
    scaffold->setThread({}, true);
    EXPECT_EQ(scaffold->shownState(), u"empty"_s);
}

TEST_F(ChatSheetScaffoldTest, ClosingTheSearchEitherWayClearsItAndReopensEmpty)
{
    make();
    scaffold->setThread(kThread, true);
    EXPECT_EQ(headers, 1);
    for (const QString &closer : { u"close button"_s, u"header"_s }) {
        search(u"friday"_s);
        EXPECT_TRUE(scaffold->searchField()->isVisibleTo(scaffold));
        // "friday" is found in message 3 alone.
        EXPECT_EQ(scaffold->rows().size(), 1);
        if (closer == u"header"_s)
            headerToggle();
        else
            QTest::mouseClick(
                scaffold->findChild<ui::IconButton *>(u"chatSearchClose"_s), Qt::LeftButton);
        EXPECT_FALSE(scaffold->isSearching()) << closer.toStdString();
        EXPECT_EQ(scaffold->searchQuery(), QString()) << closer.toStdString();
        EXPECT_EQ(scaffold->rows().size(), kThread.size()) << closer.toStdString();
        // Opens the search again to see that its field is empty; the toggle after the check closes
        // it, so the next way of closing starts from the same state.
        headerToggle();
        EXPECT_EQ(scaffold->searchField()->text(), QString()) << closer.toStdString();
        headerToggle();
    }
}

TEST_F(ChatSheetScaffoldTest, ScrollingToTheEndWaitsForTheListAndSkipsOneNotShown)
{
    make();
    QList<Message> longThread;
    for (int i = 0; i < 80; ++i)
        longThread.append(said(QString::number(i), QString::number(i % 3), u"line %1"_s.arg(i)));
    scaffold->setThread(longThread, true);
    QScrollArea *list = scaffold->list();
    // Until the rows have been laid out the range is 0, and the start and the end of the list
    // would be the same position.
    ASSERT_TRUE(testsupport::waitUntil([&] { return list->verticalScrollBar()->maximum() > 0; }));
    EXPECT_EQ(list->verticalScrollBar()->value(), 0);
    scrollChatToBottom(list);
    EXPECT_TRUE(testsupport::waitUntil([&] {
        return list->verticalScrollBar()->value() == list->verticalScrollBar()->maximum();
    }));
    // The loader in place of the list: nothing moves and nothing fails.
    scaffold->setThread(longThread, false);
    scrollChatToBottom(list);
    delete scaffold;
    scrollChatToBottom(nullptr);
}

// A shop's long thread of order notes that wrap over several lines, every fourth one twice as
// long: each row is taller than the list guesses before building it.
QList<Message> longThread(int count)
{
    const QString note = u", the filler strip goes on the left so the tall unit clears the door "
                         "casing, and the crown moulding runs the full width of the pantry wall"_s;
    QList<Message> thread;
    for (int i = 0; i < count; ++i) {
        // arg() binds before the additions and replaces only %1; the per cent sign in "8.25% tax"
        // is no place marker. Row 0 gets the note four times, rows 1 to 3 twice.
        QString text
            = u"Order %1: 3 x base cabinet 600 at 412.80, 8.25% tax"_s.arg(1000 + i) + note + note;
        if (i % 4 == 0)
            text += note + note;
        thread.append(said(QString::number(i), QString::number(i % 3), text));
    }
    return thread;
}

TEST_F(ChatSheetScaffoldTest, ALongThreadBuildsTheRowsInViewAndItsSearchFindsRowsNeverBuilt)
{
    make();
    QList<Message> thread = longThread(2000);
    // Far below the first view, so no row exists for it yet: the search can find it only by
    // looking through the messages and not through the widgets.
    thread[1990] = said(u"1990"_s, u"2"_s, u"The walnut veneer sample came in"_s);
    scaffold->setThread(thread, true);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !scaffold->rows().isEmpty(); }));
    const QList<QWidget *> rows = scaffold->rows();
    EXPECT_LT(rows.size(), 100);
    EXPECT_EQ(static_cast<QLabel *>(rows.first())->text(), thread.first().content);
    EXPECT_EQ(scaffold->list()->verticalScrollBar()->value(), 0);

    search(u"walnut"_s);
    EXPECT_EQ(scaffold->shownState(), u"list"_s);
    EXPECT_EQ(builtIds(), (QStringList { u"1990*"_s }));
    // Given again, the same thread builds nothing.
    built.clear();
    scaffold->setThread(thread, true);
    EXPECT_TRUE(built.isEmpty());
}

TEST_F(
    ChatSheetScaffoldTest, ScrollingToTheEndShowsTheLastMessageOfALongThreadAndNewOnesKeepThePlace)
{
    make();
    QList<Message> thread = longThread(400);
    scaffold->setThread(thread, true);
    QScrollBar *bar = scaffold->list()->verticalScrollBar();
    ASSERT_TRUE(testsupport::waitUntil([&] { return bar->maximum() > 0; }));
    // True once the last row built is the thread's last message, lies wholly inside the viewport
    // and the bar is at its end. It reads `thread` by reference, so after the append below it
    // looks for the new message.
    const auto lastShown = [&] {
        const QList<QWidget *> rows = scaffold->rows();
        if (rows.isEmpty() || static_cast<QLabel *>(rows.last())->text() != thread.last().content)
            return false;
        QWidget *viewport = scaffold->list()->viewport();
        const QRect last(rows.last()->mapTo(viewport, QPoint(0, 0)), rows.last()->size());
        return viewport->rect().contains(last) && bar->value() == bar->maximum();
    };
    scrollChatToBottom(scaffold->list());
    ASSERT_TRUE(testsupport::waitUntil(lastShown));

    // A message that comes in leaves the reader where they are.
    bar->setValue(bar->maximum() / 2);
    const int reading = bar->value();
    const auto textAtTop = [&] {
        // The content widget's coordinates start at the top of the list, so the bar's value is the
        // y of the view's upper edge; one pixel below it lies the row being read.
        const auto *row
            = qobject_cast<QLabel *>(scaffold->list()->widget()->childAt(QPoint(40, reading + 1)));
        return row ? row->text() : QString();
    };
    const QString top = textAtTop();
    ASSERT_FALSE(top.isEmpty());
    thread.append(said(u"400"_s, u"1"_s, u"Van 2 is loaded"_s));
    scaffold->setThread(thread, true);
    // The bar's value alone would not do: if the heights above changed, the same value could show
    // another message, so the text at the top is compared too.
    EXPECT_EQ(bar->value(), reading);
    EXPECT_EQ(textAtTop(), top);
    scrollChatToBottom(scaffold->list());
    EXPECT_TRUE(testsupport::waitUntil(lastShown));
}

} // namespace chatsheetscaffoldtest
