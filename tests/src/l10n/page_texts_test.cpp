/*
 * Checks which scope pageTexts() reads for a widget. Each case builds a root window with or
 * without a scope and a page that is inside it or still has no parent, then reads the word for
 * save from a field in that page.
 */
#include "l10n/page_texts.h"

#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "l10n/texts/common_actions.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

struct PageTextsCase {
    const char *name;
    std::optional<QLocale> application; // the root window's scope, when there is one
    std::optional<QLocale> ownScope; // a scope of the page's own, when it has one
    bool placed; // the page already sits in the root window
    QString expectedSave;
};

class PageTextsRead : public testing::TestWithParam<PageTextsCase> { };

TEST_P(PageTextsRead, TakesTheNearestScopeElseTheApplicationsElseEnglish)
{
    const PageTextsCase &c = GetParam();
    QWidget window;
    // Declared after the window, so it is destroyed before it.
    std::optional<LocalizationScope> applicationScope;
    if (c.application)
        applicationScope.emplace(&window, *c.application);
    QWidget orphan;
    // An unplaced page has no parent, so climbing from it cannot reach the window's scope.
    QWidget *page = c.placed ? new QWidget(&window) : &orphan;
    if (c.ownScope)
        new LocalizationScope(page, *c.ownScope);
    // The read starts one level below the page, so a scope set on the page itself must be found
    // through the parent.
    auto *field = new QWidget(page);

    EXPECT_EQ(texts::save(pageTexts(field)), c.expectedSave);
}

INSTANTIATE_TEST_SUITE_P(Scopes, PageTextsRead,
    testing::Values(PageTextsCase { "placedReadsTheWindowScope",
                        QLocale(QLocale::Portuguese, QLocale::Brazil), {}, true, u"Salvar"_s },
        PageTextsCase { "ownScopeWinsOverTheApplications",
            QLocale(QLocale::Portuguese, QLocale::Brazil),
            QLocale(QLocale::Spanish, QLocale::Spain), true, u"Guardar"_s },
        PageTextsCase { "notYetPlacedReadsTheApplications",
            QLocale(QLocale::Spanish, QLocale::Spain), {}, false, u"Guardar"_s },
        PageTextsCase { "noScopeAtAllReadsEnglish", {}, {}, false, u"Save"_s }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
