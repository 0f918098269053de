#pragma once

// The catalog quote page opened through the application's routes against the stand-in, for a
// company whose starter line is priced by the foot.

#include "presentation/features/catalog_quote/screens/catalog_quote_screen.h"

#include "data/datasources/catalog/catalog_datasource.h"
#include "presentation/common/catalog/catalog_lines.h"
#include "presentation/common/layout_pricing/ready_catalog_sheet.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/features/catalog_quote/widgets/box_list_dialog.h"
#include "presentation/features/catalog_quote/widgets/catalog_sku_search.h"
#include "presentation/features/catalog_quote/widgets/mods_sheet.h"
#include "presentation/features/catalog_quote/widgets/quick_estimate_panel.h"

#include "../../layout/editor/layout_editor_fixture.h"

#include "ui/buttons/button.h"
#include "ui/buttons/segmented_button.h"
#include "ui/text_area.h"
#include "ui/text_field.h"

#include <QLineEdit>

namespace catalogquotefixture {

using namespace Qt::StringLiterals;
using layouteditorfixture::Json;
using testsupport::awaitTask;
using testsupport::waitUntil;

class CatalogQuoteScreenTest : public layouteditorfixture::LayoutEditorTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(LayoutEditorTest::SetUp());
        awaitTask(container.read(catalogDataSourceProvider)
                      ->priceStarterByRun(120.0, std::nullopt, 240.0, 60.0));
    }

    CatalogQuoteScreen *quotePage() const
    {
        return qobject_cast<CatalogQuoteScreen *>(appRouter->currentPage());
    }

    /// The quote page of the project, its company's lines loaded.
    CatalogQuoteScreen *openQuote(
        const QString &query, const QLocale &locale = QLocale(QLocale::English))
    {
        open(u"/catalog/quote?"_s + query, locale, QSize(1280, 900));
        CatalogQuoteScreen *page = quotePage();
        EXPECT_TRUE(page);
        auto *lines = find<AppDropdownField>("catalog-quote-line");
        EXPECT_TRUE(waitUntil([&] { return lines && !lines->items().isEmpty(); }));
        return page;
    }

    /// Types `sku` into the SKU search and waits for its row.
    void search(const QString &sku)
    {
        auto *field = find<ui::TextField>("catalog-quote-sku-field");
        ASSERT_TRUE(field);
        field->lineEdit()->setFocus();
        QTest::keyClicks(field->lineEdit(), sku);
        ASSERT_TRUE(waitUntil([&] {
            return window->findChild<QWidget *>(u"catalog-quote-sku-"_s + sku.toUpper().trimmed());
        })) << sku.toStdString();
    }

    void click(const QString &name)
    {
        QWidget *widget = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            widget = window->findChild<QWidget *>(name);
            return widget && widget->isVisible() && widget->isEnabled();
        })) << name.toStdString();
        QTest::mouseClick(widget, Qt::LeftButton);
    }

    /// Clicks the child `name` of the row `row` once the row shows: rows are laid out anew
    /// after every edit.
    void clickIn(const QString &row, const QString &name)
    {
        QWidget *target = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            auto *shown = window->findChild<QWidget *>(row);
            target = shown ? shown->findChild<QWidget *>(name) : nullptr;
            return target && target->isVisible();
        })) << row.toStdString();
        QTest::mouseClick(target, Qt::LeftButton);
    }

    Json quotesOfProject()
    {
        const auto reply = awaitTask(api()->get(u"/quotes"_s, { { u"project_id"_s, projectId } }));
        return reply.data["data"];
    }
};

} // namespace catalogquotefixture
