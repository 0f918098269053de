#include "presentation/common/widgets/page/paged_area.h"

#include "core/errors/app_exception.h"
#include "l10n/localization_scope.h"
#include "presentation/common/widgets/page/holder_area.h"

#include "support/wait.h"

#include <QAbstractButton>
#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace pagedareatest {

std::exception_ptr serverAway()
{
    return std::make_exception_ptr(AppException(u"The server is away."_s, 503));
}

// A paged list's rows in an English window: each row is a label with the record's text, read
// from `records` when the row is made.
class PagedAreaTest : public testing::Test {
protected:
    PagedAreaTest()
        : area(new HolderArea(u"jobs"_s, &window))
        , rows(area, [this] { return build(); })
    {
        new LocalizationScope(&window, QLocale(QLocale::English));
        (new QVBoxLayout(&window))->addWidget(area);
        window.resize(480, 360);
        window.show();
    }

    PagedRows *build()
    {
        ++builds;
        return new PagedRows({ .name = u"jobs"_s,
            .retry = [this] { ++nextPageRetries; },
            .generation = generation,
            .row = [this](qsizetype index) { return new QLabel(records.at(index)); } });
    }

    // Shows `standing` and lets the views it put aside go and those it made appear.
    void show(const PagedArea::Standing &standing)
    {
        rows.show(standing, [this] { ++firstPageRetries; });
        testsupport::runQueuedWork();
    }

    // The records of generation `generation` came, `pagesLeft` or not.
    [[nodiscard]] PagedArea::Standing loaded(bool pagesLeft = true) const
    {
        return { .loaded = true,
            .heldRows = records.size(),
            .generation = generation,
            .pagesLeft = pagesLeft };
    }

    [[nodiscard]] QStringList shownRows() const
    {
        QStringList texts;
        QWidget *content = area->content();
        if (QWidget *list = content ? content->findChild<QWidget *>(u"jobsList"_s) : nullptr)
            for (const QLabel *label : list->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
                texts.append(label->text());
        return texts;
    }

    [[nodiscard]] QWidget *visible(const QString &name) const
    {
        auto *found = window.findChild<QWidget *>(name);
        return found && found->isVisible() ? found : nullptr;
    }

    QWidget window;
    HolderArea *area;
    PagedArea rows;
    QStringList records;
    quint64 generation = 1;
    int builds = 0;
    int nextPageRetries = 0;
    int firstPageRetries = 0;
};

// A next page that failed leaves the rows read as they are, says why under them and asks for
// the page again from its retry; once it comes, its rows join the same list.
TEST_F(PagedAreaTest, AFailedNextPageKeepsTheRowsReadAndOffersItsRetry)
{
    records = { u"Oak kitchen"_s, u"Walnut pantry"_s, u"Ash vanity"_s };
    show(loaded());
    ASSERT_EQ(shownRows(), records);
    const QWidget *firstRow = window.findChild<QLabel *>();

    PagedArea::Standing failed = loaded();
    failed.nextPageFailure = serverAway();
    show(failed);
    EXPECT_EQ(shownRows(), records);
    EXPECT_EQ(window.findChild<QLabel *>(), firstRow);
    const auto *why = qobject_cast<QLabel *>(visible(u"jobsNextPageError"_s));
    ASSERT_NE(why, nullptr);
    EXPECT_EQ(why->text(), u"The server is away."_s);
    auto *retry = qobject_cast<QAbstractButton *>(visible(u"jobsNextPageRetry"_s));
    ASSERT_NE(retry, nullptr);
    retry->click();
    EXPECT_EQ(nextPageRetries, 1);
    EXPECT_EQ(firstPageRetries, 0);

    records.append(u"Elm island"_s);
    show(loaded(false));
    EXPECT_EQ(shownRows(), records);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(visible(u"jobsNextPageError"_s), nullptr);
}

// The rows of a list that started over (a new search, a refresh) stay while its first page
// loads, and give way to the new list's rows once it comes: never the old rows with the new
// list's count added to them.
TEST_F(PagedAreaTest, AListThatStartedOverShowsOnlyItsOwnRows)
{
    records = { u"Oak kitchen"_s, u"Walnut pantry"_s };
    show(loaded());
    ++generation;
    show({ .heldRows = records.size(), .generation = generation });
    EXPECT_EQ(shownRows(), records);

    records = { u"Birch bath"_s, u"Cherry bar"_s, u"Maple mudroom"_s };
    show(loaded(false));
    EXPECT_EQ(shownRows(), records);
    EXPECT_EQ(builds, 2);
}

// A failed first page shows its failure in place of the rows held, which belong to the list
// before; its retry shows the loader, not those rows again, until the page comes.
TEST_F(PagedAreaTest, AFailedFirstPageShowsItsFailureAndItsRetryTheLoader)
{
    records = { u"Oak kitchen"_s, u"Walnut pantry"_s };
    show(loaded());
    ++generation;
    show({ .failure = serverAway(), .heldRows = records.size(), .generation = generation });
    EXPECT_EQ(area->shown(), HolderArea::Shown::error);
    EXPECT_TRUE(shownRows().isEmpty());
    auto *retry = window.findChild<QAbstractButton *>(u"errorStateRetry"_s);
    ASSERT_NE(retry, nullptr);
    retry->click();
    EXPECT_EQ(firstPageRetries, 1);

    show({ .retrying = true, .heldRows = records.size(), .generation = generation });
    EXPECT_EQ(area->shown(), HolderArea::Shown::loading);

    records = { u"Birch bath"_s };
    show(loaded(false));
    EXPECT_EQ(shownRows(), records);
}

} // namespace pagedareatest
