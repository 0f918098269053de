/*
 * Feeds a HolderArea the values a read goes through, such as loading, error, data and a reload,
 * and checks which one view it shows: loader, error, empty or content. The fixture's show() hands
 * over each value with a retry action, a test for emptiness and a content builder, and counts
 * retries and builds so that a kept view can be told from a rebuilt one. The area's state is read
 * straight after the call, while the views on screen are waited for, since replaced ones may go
 * later.
 */
#include "presentation/common/widgets/page/holder_area.h"

#include "core/errors/app_exception.h"
#include "core/errors/error_messages.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "l10n/page_texts.h"

#include "support/wait.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

namespace holderareatest {

using Rows = QStringList;
using Value = state::AsyncValue<Rows>;

// Each call makes a new exception object, so two results are different failures even with the same
// text. A test that needs the same failure twice has to keep the pointer.
std::exception_ptr refusal()
{
    return std::make_exception_ptr(AppException(u"The server is away."_s));
}

// An area in an English window, counting the content it was asked to build.
class HolderAreaTest : public testing::Test {
protected:
    HolderAreaTest()
    {
        area = new HolderArea(u"rows"_s, &window);
        (new QVBoxLayout(&window))->addWidget(area);
        area->setEmpty({ .icon = u"inbox"_s, .title = u"No rows yet"_s });
        window.resize(480, 360);
        window.show();
    }

    void show(const Value &value)
    {
        // The callbacks capture the fixture, and the retry one runs after show() has returned,
        // when the button is pressed.
        area->show<Rows>(
            value, [this] { ++retries; }, [](const Rows &rows) { return rows.isEmpty(); },
            [this](const Rows &rows) {
                ++builds;
                // Made without a parent: the area takes it in as a direct child, which the
                // searches among its children below rely on.
                auto *content = new QLabel(rows.join(u", "_s));
                // The other views are looked up by names that begin with the "rows" given to the
                // area; content comes from this builder, so it gets its matching name here.
                content->setObjectName(u"rowsContent"_s);
                return content;
            });
    }

    QString contentText() const
    {
        // The cast gives null both when there is no content and when the content is not a QLabel,
        // so either case reads as an empty string.
        auto *content = qobject_cast<QLabel *>(area->content());
        return content ? content->text() : QString();
    }

    QWidget window;
    LocalizationScope scope { &window, QLocale(QLocale::English) };
    HolderArea *area = nullptr;
    int builds = 0;
    int retries = 0;
};

struct ShownCase {
    const char *name;
    QList<Value> values;
    HolderArea::Shown shown;
    // Builds over the whole sequence, not for the last value alone: "reloadKeepsTheRows" passes
    // two values and expects 1.
    int builds;
};

class HolderAreaStates : public HolderAreaTest, public testing::WithParamInterface<ShownCase> { };

// What the area shows after a holder went through these values, and how often it built content.
TEST_P(HolderAreaStates, ShowsWhatTheLastValueCallsFor)
{
    for (const Value &value : GetParam().values)
        show(value);
    EXPECT_EQ(area->shown(), GetParam().shown);
    EXPECT_EQ(builds, GetParam().builds);
    const QHash<HolderArea::Shown, QString> names { { HolderArea::Shown::loading,
                                                        u"rowsLoading"_s },
        { HolderArea::Shown::error, u"rowsError"_s }, { HolderArea::Shown::empty, u"rowsEmpty"_s },
        { HolderArea::Shown::content, u"rowsContent"_s } };
    const QString shownName = names.value(GetParam().shown);
    // Both conditions are needed: the name tells which view is up, and the count of visible direct
    // children tells that no replaced view is still showing beside it.
    ASSERT_TRUE(testsupport::waitUntil([this, shownName] {
        QWidget *shown = area->findChild<QWidget *>(shownName);
        const auto views = area->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        return shown && shown->isVisible()
            && std::count_if(
                   views.cbegin(), views.cend(), [](QWidget *view) { return view->isVisible(); })
            == 1;
    })) << "only the view named "
        << shownName.toStdString() << " stays";
}

const Rows kRows { u"Oak"_s, u"Walnut"_s };

// In "failedReloadShowsTheErrorNotTheOldRows" the first value builds the rows, the reload keeps
// them and the error then replaces them without a build, so the count stays at 1. In
// "reloadedRowsAreBuiltAgain" the new data builds a second time, which makes 2.
INSTANTIATE_TEST_SUITE_P(HolderArea, HolderAreaStates,
    testing::Values(ShownCase { "firstLoad", { Value::loading() }, HolderArea::Shown::loading, 0 },
        ShownCase { "failedRead", { Value::loading(), Value::error(refusal()) },
            HolderArea::Shown::error, 0 },
        // A read tried again on its own keeps saying why it failed until it answers.
        ShownCase { "aFailureTriedAgainStaysSaid",
            { Value::error(refusal()), Value::error(refusal()).asLoading() },
            HolderArea::Shown::error, 0 },
        ShownCase { "aFailureTriedAgainAnswers",
            { Value::error(refusal()), Value::error(refusal()).asLoading(), Value::data(kRows) },
            HolderArea::Shown::content, 1 },
        ShownCase {
            "emptyList", { Value::loading(), Value::data({}) }, HolderArea::Shown::empty, 0 },
        ShownCase {
            "rows", { Value::loading(), Value::data(kRows) }, HolderArea::Shown::content, 1 },
        ShownCase { "reloadKeepsTheRows", { Value::data(kRows), Value::data(kRows).asLoading() },
            HolderArea::Shown::content, 1 },
        ShownCase { "reloadedRowsAreBuiltAgain",
            { Value::data(kRows), Value::data(kRows).asLoading(), Value::data({ u"Ash"_s }) },
            HolderArea::Shown::content, 2 },
        ShownCase { "failedReloadShowsTheErrorNotTheOldRows",
            { Value::data(kRows), Value::data(kRows).asLoading(),
                Value::data(kRows).withError(refusal()) },
            HolderArea::Shown::error, 1 },
        ShownCase { "rowsAfterAnEmptyList",
            { Value::data({}), Value::data({}).asLoading(), Value::data(kRows) },
            HolderArea::Shown::content, 1 }),
    [](const testing::TestParamInfo<ShownCase> &info) { return info.param.name; });

TEST_F(HolderAreaTest, TheErrorSaysWhatFailedAndRetries)
{
    // Kept in a variable because the loading value shown after the click must carry the very
    // failure the user retried.
    const std::exception_ptr failure = refusal();
    show(Value::error(failure));
    QWidget *error = area->findChild<QWidget *>(u"rowsError"_s);
    ASSERT_NE(error, nullptr);
    bool named = false;
    for (const QLabel *label : error->findChildren<QLabel *>())
        named = named || label->text() == u"The server is away."_s;
    EXPECT_TRUE(named) << "the failure is shown in words";
    auto *retry = error->findChild<QAbstractButton *>(u"errorStateRetry"_s);
    ASSERT_NE(retry, nullptr);
    // The click lands in the middle of the button, so the button has to be visible and laid out
    // first.
    ASSERT_TRUE(
        testsupport::waitUntil([retry] { return retry->isVisible() && retry->width() > 0; }));
    QTest::mouseClick(retry, Qt::LeftButton);
    EXPECT_EQ(retries, 1);
    // The try the user asked for shows the loader until it answers; failing again, it says so.
    show(Value::error(failure).asLoading());
    EXPECT_EQ(area->shown(), HolderArea::Shown::loading);
    // This value differs from the one before it only in its exception object, and the area must
    // take that as a new failure: the loader gives way to the error although the value is still
    // loading.
    show(Value::error(refusal()).asLoading());
    EXPECT_EQ(area->shown(), HolderArea::Shown::error);
}

// A refusal of the user's rights is said in the one text a refused write gets, the missing
// permission by its label, with no "Try again" that could not succeed.
TEST_F(HolderAreaTest, ARefusedReadOffersNoRetry)
{
    // One refusal names the missing permission by its key, the other carries only a message; both
    // must lose the retry button.
    for (const std::exception_ptr &refused :
        { std::make_exception_ptr(
              PermissionDeniedException(u"You may not see this route."_s, u"calendar.edit"_s)),
            std::make_exception_ptr(ForbiddenException(u"You may not see this route."_s)) }) {
        show(Value::error(refused));
        ASSERT_TRUE(testsupport::waitUntil([this] {
            auto *error = area->findChild<QWidget *>(u"rowsError"_s);
            return error && error->isVisible();
        }));
        QWidget *error = area->findChild<QWidget *>(u"rowsError"_s);
        // The expected words come from the same function and the area's own texts, so the test
        // holds when the wording changes.
        const QString said = apiErrorUserMessage(refused, pageTexts(area));
        bool named = false;
        for (const QLabel *label : error->findChildren<QLabel *>()) {
            named = named || label->text() == said;
            EXPECT_FALSE(label->text().contains(u"calendar.edit"_s)) << "a key is no label";
        }
        EXPECT_TRUE(named) << said.toStdString();
        EXPECT_EQ(error->findChild<QAbstractButton *>(u"errorStateRetry"_s), nullptr);
        // Leaves the refused state, so the second refusal replaces content instead of following
        // the error just checked.
        show(Value::data({ u"Oak"_s }));
    }
}

// A view that asks for another as it is shown, as a page does when laying it out resizes the
// window's width past the one that chooses cards or a table.
class AsksOnShow : public QWidget {
public:
    explicit AsksOnShow(std::function<void()> ask)
        : _ask(std::move(ask))
    { }

protected:
    void showEvent(QShowEvent *event) override
    {
        QWidget::showEvent(event);
        // The exchange empties _ask before the call, so another show event, even one raised during
        // the call, asks nothing. The function taken out lives until the end of this statement and
        // does not depend on the member.
        if (_ask)
            std::exchange(_ask, nullptr)();
    }

private:
    std::function<void()> _ask;
};

// What is asked for while a view is being put in place comes after it: the area shows the last
// view asked for, and the other views go.
TEST_F(HolderAreaTest, AViewAskedForWhileAnotherIsShownTakesItsPlaceAfterIt)
{
    show(Value::loading());
    // Showing this view raises its show event, which calls show() with the data while
    // showContent() is still running. The order of requests is loader, this view, then "Ash", and
    // the last one must win.
    area->showContent(new AsksOnShow([this] { show(Value::data({ u"Ash"_s })); }));
    EXPECT_EQ(contentText(), u"Ash"_s);
    // Counts hidden children too, unlike the check in the states test, so the replaced views must
    // be gone from the area and not merely hidden.
    ASSERT_TRUE(testsupport::waitUntil([this] {
        return area->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size() == 1;
    })) << "one view stays in the area";
    EXPECT_TRUE(area->content()->isVisible());
}

TEST_F(HolderAreaTest, TheEmptyViewShowsTheTextsGiven)
{
    show(Value::data({}));
    QWidget *empty = area->findChild<QWidget *>(u"rowsEmpty"_s);
    ASSERT_NE(empty, nullptr);
    auto *title = empty->findChild<QLabel *>(u"emptyStateTitle"_s);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), u"No rows yet"_s);
    // With no rows the builder does not run, so the area has no content label to read.
    EXPECT_EQ(contentText(), QString());
}

} // namespace holderareatest
