/*
 * Exercises the searchable dropdown from the click on the field, through the sheet with its search
 * box and list, to the callbacks that report a choice. A shared fixture builds the field in a
 * window, records each query passed to the loader and each item picked, and lets a test change the
 * options before the field is made. Typed text is applied after a pause, so tests wait for the
 * applied query before they read rows or messages. The rest covers the sheet's dragging, load
 * failures, grouping, clearing, disabling and long texts.
 */
#include "presentation/common/widgets/fields/searchable_bottom_sheet.h"
#include "presentation/common/widgets/fields/searchable_dropdown_field.h"

#include "core/errors/app_exception.h"

#include "support/sheet_drag.h"
#include "support/wait.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace searchabledropdowntest {

using Items = SearchableDropdownField::Items;
using Result = state::AsyncValue<Items>;

// A client picker over a fixed list; the loader records the queries it is given.
class SearchableFixture {
public:
    // Without a loader the fixture filters its own three names. adjust runs after all defaults are
    // set and before the field is built, so whatever it sets wins.
    explicit SearchableFixture(std::function<Result(const QString &)> loader = {},
        std::function<void(SearchableDropdownField::Options &)> adjust = {})
    {
        SearchableDropdownField::Options options;
        options.label = u"Client"_s;
        options.hint = u"Select a client"_s;
        options.sheetTitle = u"Clients"_s;
        options.emptyText = u"No clients yet"_s;
        options.loadErrorText = u"Error loading clients"_s;
        options.clearLabel = u"No client"_s;
        options.displayText = selected;
        // Reads the member through this at each call, whereas displayText above is copied once
        // during construction.
        options.isSelected
            = [this](const QVariant &item) { return selected && item.toString() == *selected; };
        options.itemBuilder = [](const QVariant &item) { return new QLabel(item.toString()); };
        options.asyncItems = [this, loader](const QString &query) {
            // Recorded before the loader runs, so queries that end in an error are counted too.
            queries.append(query);
            if (loader)
                return loader(query);
            Items found;
            // The empty query is contained in every name and gives all three; "oak" gives "Oak
            // Homes" and "Ash & Oak", in this order.
            for (const QString &name : { u"Oak Homes"_s, u"Birch Ltd"_s, u"Ash & Oak"_s }) {
                if (name.contains(query, Qt::CaseInsensitive))
                    found.append(name);
            }
            return Result::data(found);
        };
        options.onChanged = [this](const QVariant &item) { picks.append(item); };
        if (adjust)
            adjust(options);
        field = new SearchableDropdownField(AppLocalizations(u"en"_s), options, &window);
        (new QVBoxLayout(&window))->addWidget(field);
        window.resize(500, 700);
        window.show();
    }

    // Clicks the field and returns its sheet, which is null when the click opened none. rows() and
    // message() use the sheet unchecked, so call them only after a successful open.
    SearchableBottomSheet *open()
    {
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(60, 30));
        return field->sheet();
    }
    QStringList rows() const
    {
        QStringList texts;
        QListWidget *list = field->sheet()->list();
        for (int i = 0; i < list->count(); ++i) {
            // Reads the first label directly inside the row's widget. A row without a widget, or
            // without such a label, falls back to the text of the list item itself.
            auto *label = list->itemWidget(list->item(i))
                ? list->itemWidget(list->item(i))
                      ->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly)
                : nullptr;
            texts.append(label ? label->text() : list->item(i)->text());
        }
        return texts;
    }
    QString message() const
    {
        auto *text = field->sheet()->findChild<QLabel *>(u"sheetMessageText"_s);
        return text ? text->text() : QString();
    }

    std::optional<QString> selected;
    QWidget window;
    SearchableDropdownField *field = nullptr;
    QStringList queries;
    QVariantList picks;
};

TEST(SearchableDropdownField, TypingAppliesOneTrimmedQueryAfterThePause)
{
    SearchableFixture f;
    SearchableBottomSheet *sheet = f.open();
    ASSERT_NE(sheet, nullptr);
    // Opening the sheet already loads once with the empty query, so the counts below start from
    // one.
    EXPECT_EQ(f.queries, QStringList({ u""_s }));
    QTest::keyClicks(sheet->searchBox(), u" oak "_s);
    // Five keys have been typed and nothing further is loaded yet; the wait below then sees a
    // single load with the blanks trimmed off.
    EXPECT_EQ(f.queries.size(), 1);
    testsupport::waitUntil([&f] { return f.queries.size() == 2; });
    EXPECT_EQ(f.queries, QStringList({ u""_s, u"oak"_s }));
    EXPECT_EQ(f.rows(), QStringList({ u"Oak Homes"_s, u"Ash & Oak"_s }));
}

TEST(SearchableDropdownField, ClearingTheSearchAppliesTheEmptyQueryAtOnce)
{
    SearchableFixture f;
    SearchableBottomSheet *sheet = f.open();
    QTest::keyClicks(sheet->searchBox(), u"birch"_s);
    testsupport::waitUntil([sheet] { return sheet->appliedQuery() == u"birch"_s; });
    sheet->searchBox()->clear();
    // Checked without waiting: clearing the box skips the pause that typing goes through.
    EXPECT_EQ(sheet->appliedQuery(), u""_s);
    EXPECT_EQ(f.queries.last(), u""_s);
}

TEST(SearchableDropdownField, SheetOpensAtSeventyPercentAndDragsBetweenFiftyAndNinetyFive)
{
    SearchableFixture f;
    // A guarded pointer, because closing may delete the sheet and the last check has to notice
    // that.
    QPointer<SearchableBottomSheet> sheet = f.open();
    ASSERT_NE(sheet, nullptr);
    const int height = sheet->height();
    EXPECT_EQ(sheet->surface()->height(), int(height * 0.7));

    testsupport::dragSheetHandle(sheet, -height); // far up: stops at 95 %
    EXPECT_NEAR(sheet->heightFraction().value_or(0), 0.95, 0.001);
    // Starting from 0.95, a quarter of the height leaves 0.70. The tolerance is wider here because
    // the distance is cut to whole pixels.
    testsupport::dragSheetHandle(sheet, int(height * 0.25)); // down by a quarter: 70 %
    EXPECT_NEAR(sheet->heightFraction().value_or(0), 0.7, 0.01);
    // From 0.70, a fifth of the height reaches 0.50, and the extra 40 pixels are absorbed by the
    // stop instead of closing the sheet.
    testsupport::dragSheetHandle(sheet, int(height * 0.2) + 40); // a little past: stops at 50 %
    EXPECT_NEAR(sheet->heightFraction().value_or(0), 0.5, 0.001);
    EXPECT_TRUE(sheet->isVisible());

    testsupport::dragSheetHandle(sheet, 200); // well below 50 %: closes without a choice
    ASSERT_TRUE(testsupport::waitUntil([&] { return sheet.isNull() || !sheet->isVisible(); }));
    EXPECT_TRUE(f.picks.isEmpty());
}

TEST(SearchableDropdownField, NothingFoundAndEmptyListSayDifferentThings)
{
    SearchableFixture f;
    SearchableBottomSheet *sheet = f.open();
    QTest::keyClicks(sheet->searchBox(), u"zzz"_s);
    testsupport::waitUntil([sheet] { return sheet->appliedQuery() == u"zzz"_s; });
    // Both halves end with an empty list; the message depends on whether a query was applied.
    EXPECT_EQ(f.message(), u"No results found"_s);

    SearchableFixture empty([](const QString &) { return Result::data({}); });
    empty.open();
    EXPECT_EQ(empty.message(), u"No clients yet"_s);
}

TEST(SearchableDropdownField, FailuresShowPermissionOrLoadError)
{
    // The kind of exception picks the message. A denied permission has its own text, while another
    // failure shows the configured loadErrorText and never the exception's "boom".
    SearchableFixture denied([](const QString &) {
        return Result::error(std::make_exception_ptr(PermissionDeniedException()));
    });
    denied.open();
    EXPECT_EQ(denied.message(),
        u"No permission to access this data. Ask your administrator for access."_s);

    SearchableFixture failing([](const QString &) {
        return Result::error(std::make_exception_ptr(AppException(u"boom"_s)));
    });
    failing.open();
    EXPECT_EQ(failing.message(), u"Error loading clients"_s);
}

TEST(SearchableDropdownField, CreateRowCarriesTheQuery)
{
    // Declared before the fixture so that it outlives the callback that holds a reference to it.
    QStringList created;
    SearchableFixture f({}, [&created](SearchableDropdownField::Options &options) {
        options.onCreateWithQuery = [&created](const QString &query) { created.append(query); };
    });
    SearchableBottomSheet *sheet = f.open();
    EXPECT_EQ(f.rows().size(), 3);
    QTest::keyClicks(sheet->searchBox(), u"oak"_s);
    testsupport::waitUntil([sheet] { return sheet->appliedQuery() == u"oak"_s; });
    // The count is three again but for another reason: before it was three names, now it is two
    // matches and the create row. That is why the last row's text is checked as well, and why
    // index 2 is the one clicked.
    ASSERT_EQ(f.rows().size(), 3);
    EXPECT_EQ(f.rows().last(), u"Create new\n\"oak\""_s);
    QListWidget *list = sheet->list();
    QTest::mouseClick(
        list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    EXPECT_EQ(created, QStringList({ u"oak"_s }));
    // Creating does not take the sheet away from the field.
    EXPECT_NE(f.field->sheet(), nullptr);
}

TEST(SearchableDropdownField, GroupedListsKeepFirstArrivalOrderAndNoCreateRow)
{
    SearchableFixture f({}, [](SearchableDropdownField::Options &options) {
        options.groupBy = [](const QVariant &item) {
            return item.toString().contains(u"Oak"_s) ? u"Oak"_s : u"Birch"_s;
        };
        options.onCreateWithQuery = [](const QString &) {};
    });
    f.open();
    // The loader delivers Oak Homes, Birch Ltd, Ash & Oak. "Oak" arrives first and so leads, and
    // Ash & Oak moves up into its group ahead of Birch.
    EXPECT_EQ(f.rows(),
        QStringList({ u"Oak"_s, u"Oak Homes"_s, u"Ash & Oak"_s, u"Birch"_s, u"Birch Ltd"_s }));
}

TEST(SearchableDropdownField, TappingTheSelectedRowClearsOnlyWithAllowClear)
{
    for (const bool allowClear : { true, false }) {
        SearchableFixture f({}, [allowClear](SearchableDropdownField::Options &options) {
            options.allowClear = allowClear;
            options.displayText = u"Birch Ltd"_s;
            options.isSelected
                = [](const QVariant &item) { return item.toString() == u"Birch Ltd"_s; };
        });
        SearchableBottomSheet *sheet = f.open();
        ASSERT_NE(sheet, nullptr);
        QListWidget *list = sheet->list();
        // Row 1 is "Birch Ltd", the selected one, in both rounds; item rectangles are relative to
        // the viewport, so the click goes there.
        QTest::mouseClick(
            list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        ASSERT_EQ(f.picks.size(), 1);
        // Clearing is reported as an invalid QVariant. Without allowClear the same tap reports the
        // item again.
        EXPECT_EQ(f.picks.first().isValid(), !allowClear);
    }
}

TEST(SearchableDropdownField, EmptyDisplayTextShowsTheHintButTheSheetOffersClear)
{
    SearchableFixture f({}, [](SearchableDropdownField::Options &options) {
        options.allowClear = true;
        // An empty string is still a set value, unlike no value at all: the field treats it as
        // nothing to show, but the sheet offers to clear it.
        options.displayText = u""_s;
    });
    EXPECT_FALSE(f.field->hasValue());
    SearchableBottomSheet *sheet = f.open();
    ASSERT_NE(sheet, nullptr);
    EXPECT_NE(sheet->findChild<QWidget *>(u"sheetClearSelection"_s), nullptr);
}

TEST(SearchableDropdownField, DisabledFieldOpensNoSheet)
{
    SearchableFixture f({}, [](SearchableDropdownField::Options &options) {
        options.enabled = false;
        options.displayText = u"Birch Ltd"_s;
        options.allowClear = true;
    });
    f.open();
    EXPECT_EQ(f.field->sheet(), nullptr);
    // Being disabled blocks the click only; a direct call still opens the sheet.
    f.field->openSheet();
    EXPECT_NE(f.field->sheet(), nullptr);
}

// A choice longer than the field ends in an ellipsis, whole in its tooltip; a short one shows
// as it is.
TEST(SearchableDropdownField, AChoiceTooLongForTheFieldEndsInAnEllipsis)
{
    const QString longest
        = u"Ellis kitchen remodel and pantry built-ins — Jordan Ellis-Montgomery"_s;
    SearchableFixture f(
        {}, [&](SearchableDropdownField::Options &options) { options.displayText = longest; });
    f.window.resize(260, 200);
    // The narrower width reaches the label through queued layout work, so the text is read after
    // that has run.
    testsupport::runQueuedWork();
    auto *shown = f.field->findChild<QLabel *>(u"searchableDisplay"_s);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->text().endsWith(u'…')) << shown->text().toStdString();
    EXPECT_LE(shown->fontMetrics().horizontalAdvance(shown->text()), shown->width());
    EXPECT_EQ(shown->toolTip(), longest);

    f.field->setDisplayText(u"Oak Homes"_s);
    // A new text is fitted at once, with no resize or queued work in between.
    EXPECT_EQ(shown->text(), u"Oak Homes"_s);
}

} // namespace searchabledropdowntest
