/*
 * Checks what the editor's price notice says about a line with no prices, some or all of them, and
 * which ways to price it are offered. editorOn turns a LinePrices value into backend data and a
 * current line, and NoticeCase holds the widget names and texts expected for that state. The
 * parameterised test compares the two; a second fixture reuses editorOn to follow the menu into
 * the catalogue library and back.
 */
#include "../editor/layout_editor_fixture.h"

#include "data/datasources/catalog/catalog_datasource.h"

#include "router/router.h"
#include "ui/buttons/button.h"

#include <QLabel>
#include <QMenu>
#include <QToolButton>

using namespace Qt::StringLiterals;
using layouteditorfixture::Json;
using testsupport::awaitTask;
using testsupport::waitUntil;

namespace linepricenoticetest {

// The starter values stay on the line the editor opens with, while the ready values take a line
// from the library and change to it. Of the two library lines used, Coastal Navy has no prices and
// Heritage Oak has them all.
enum class LinePrices { starterBare, starterBasePriced, readyUnpriced, readyPriced };

struct NoticeCase {
    const char *name;
    LinePrices prices;
    const char *notice; // empty: no notice, the browse button instead
    const char *text; // a part of the notice's text
    const char *readyCatalog; // empty: no ready catalog button
    const char *firstMenuEntry;
};

/// The editor of a project with one wall, on a line whose prices the case sets.
class LinePriceNoticeTest : public layouteditorfixture::LayoutEditorTest,
                            public testing::WithParamInterface<NoticeCase> {
protected:
    // Rates and library lines are set up before the editor opens, while the change of line needs
    // the open screen's state and comes last. Returns null if the editor does not open, which
    // callers have to check.
    LayoutEditorScreen *editorOn(LinePrices prices)
    {
        // Only the base rate is set, so the other kinds of cabinet stay without a price and the
        // line counts as partly priced.
        if (prices == LinePrices::starterBasePriced)
            post(u"/catalog/starter/rates"_s, Json { { "base", 120 } });
        std::optional<QString> ready;
        if (prices == LinePrices::readyPriced)
            ready = libraryLine(u"Heritage Oak"_s, true);
        if (prices == LinePrices::readyUnpriced)
            ready = libraryLine(u"Coastal Navy"_s, true);
        LayoutEditorScreen *screen = openEditor(projectId);
        if (!screen)
            return nullptr;
        screen->state().editWall(std::nullopt, 120);
        if (ready)
            awaitTask(screen->state().changeLine(*ready));
        return screen;
    }
};

TEST_P(LinePriceNoticeTest, SaysWhatTheLineLacksWithTheWaysToPriceIt)
{
    const NoticeCase &c = GetParam();
    LayoutEditorScreen *screen = editorOn(c.prices);
    ASSERT_TRUE(screen);
    auto *notice = screen->findChild<QWidget *>(u"layoutPriceNotice"_s);
    ASSERT_TRUE(notice);
    auto *browse = notice->findChild<QWidget *>(u"layout-browse-catalogs"_s);
    auto *text = notice->findChild<QLabel *>(u"layoutPriceNoticeText"_s);
    // The first character of an empty string is the terminating zero, so this branch is the case
    // without a notice. There the notice widgets must not exist at all, while the browse button
    // takes their place.
    if (!*c.notice) {
        EXPECT_FALSE(browse->isHidden());
        EXPECT_FALSE(notice->findChild<QWidget *>(u"layout-zero-price-notice"_s));
        EXPECT_FALSE(notice->findChild<QWidget *>(u"layout-starter-notice"_s));
        return;
    }
    EXPECT_TRUE(browse->isHidden());
    auto *shown = notice->findChild<QWidget *>(QString::fromLatin1(c.notice));
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->isHidden());
    EXPECT_TRUE(text->text().contains(QString::fromUtf8(c.text))) << text->text().toStdString();
    // The two kinds of notice name this button differently, so both names are tried. It has to
    // exist even where it is expected to be hidden, as in someSkusAtZero.
    auto *ready = notice->findChild<ui::Button *>(u"layout-starter-ready-catalog"_s);
    if (!ready)
        ready = notice->findChild<ui::Button *>(u"layout-zero-price-ready-catalog"_s);
    ASSERT_TRUE(ready);
    EXPECT_EQ(!ready->isHidden(), *c.readyCatalog != 0);
    if (*c.readyCatalog)
        EXPECT_EQ(ready->objectName(), QString::fromLatin1(c.readyCatalog));
    auto *more = notice->findChild<QToolButton *>(u"no-price-more"_s);
    ASSERT_TRUE(more && more->menu());
    // The first entry depends on the kind of notice; the last one, browsing the catalogues, is
    // common to both.
    const QList<QAction *> entries = more->menu()->actions();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries.first()->objectName(), QString::fromLatin1(c.firstMenuEntry));
    EXPECT_EQ(entries.last()->text(), u"Browse manufacturer catalogs"_s);
}

// The case names become part of the test names, so each must be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Lines, LinePriceNoticeTest,
    testing::Values(NoticeCase { "starterWithoutPrices", LinePrices::starterBare,
                        "layout-starter-notice", "Starter sizes — no prices yet",
                        "layout-starter-ready-catalog", "layout-starter-load-prices" },
        NoticeCase { "someSkusAtZero", LinePrices::starterBasePriced, "layout-zero-price-notice",
            "SKUs of this line have no price and quote at $0.", "", "layout-import-price-list" },
        NoticeCase { "aLineWithoutAnyPrice", LinePrices::readyUnpriced, "layout-zero-price-notice",
            "No prices on this line yet.", "layout-zero-price-ready-catalog",
            "layout-import-price-list" },
        NoticeCase { "everySkuPriced", LinePrices::readyPriced, "", "", "", "" }),
    [](const auto &info) { return std::string(info.param.name); });

// Its tests run through TEST_F and have no parameter, so they may use editorOn but must not call
// GetParam.
class LinePriceBrowse : public LinePriceNoticeTest { };

TEST_F(LinePriceBrowse, LinesTakenWhileTheLibraryIsOpenAreThereOnComingBack)
{
    LayoutEditorScreen *screen = editorOn(LinePrices::starterBare);
    ASSERT_TRUE(screen);
    auto *more = screen->findChild<QToolButton *>(u"no-price-more"_s);
    ASSERT_TRUE(more && more->menu());
    more->menu()->actions().last()->trigger();
    ASSERT_TRUE(waitUntil([&] { return appRouter->currentPage() != screen; }));
    // The line is taken while the library page is on top. The editor beneath still holds its
    // earlier list, so finding the line there after the pop shows that the list was read again.
    const QString oak = libraryLine(u"Heritage Oak"_s, true);
    appRouter->pop();
    ASSERT_TRUE(waitUntil([&] {
        return std::ranges::any_of(
            screen->state().lines(), [&](const CatalogLine &line) { return line.id == oak; });
    }));
}

} // namespace linepricenoticetest
