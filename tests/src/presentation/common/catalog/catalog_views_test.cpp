/*
 * Drives the small catalog widgets and the edit form as a user would, by setting text and clicking
 * buttons. The widget tests set a state and read it back at once. The form test runs a coroutine
 * beside the test body, so it has to wait on the event loop between steps. Where texts are
 * compared in English, a LocalizationScope is put on the window before the widgets are made.
 */
#include "presentation/common/catalog/catalog_dialogs.h"
#include "presentation/common/catalog/no_price_links.h"
#include "presentation/common/catalog/number_field.h"
#include "presentation/common/catalog/sku_tag.h"

#include "core/tasks/run_for_owner.h"
#include "l10n/localization_scope.h"

#include "ui/buttons/button.h"

#include "support/wait.h"

#include <QLineEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace catalogviewstest {

TEST(CatalogViews, ANumberFieldAsksOnlyForWhatItNeeds)
{
    QWidget window;
    new LocalizationScope(&window, QLocale(QLocale::English));
    // The fields live on the stack after their parent, so they are destroyed first and leave its
    // child list; declared before the window, they would be deleted twice.
    NumberField required(u"List price"_s, true, &window);
    NumberField optional(u"Depth"_s, false, &window);
    const std::tuple<NumberField *, const char *, bool, QString> cases[] = {
        { &required, "  ", false, u"Required"_s },
        { &optional, "", true, QString() },
        { &required, "$1,234.50", true, QString() },
        { &required, "12,5", true, QString() },
        { &optional, "abc", false, u"Type a number, like 95 or 95.50"_s },
    };
    // The fields are reused from row to row, so a valid number must also clear the "Required"
    // error left by the first row.
    for (const auto &[field, text, valid, error] : cases) {
        field->setText(QString::fromLatin1(text));
        EXPECT_EQ(field->validate(), valid) << text;
        EXPECT_EQ(field->errorText(), error) << text;
    }
}

TEST(CatalogViews, ASkuTagShowsCapitalsAndKeepsItsWidth)
{
    const SkuTag tag(u"b24"_s, 88);
    EXPECT_EQ(tag.text(), u"B24"_s);
    // 88 is a lower bound, since the width a longer SKU or wider font needs may be greater.
    EXPECT_GE(tag.sizeHint().width(), 88);
}

TEST(CatalogViews, NoPriceLinksOfferTheReadyCatalogOnlyWhenGiven)
{
    QWidget window;
    new LocalizationScope(&window, QLocale(QLocale::English));
    NoPriceLinks without({ .rates = [] {}, .import = [] {}, .ratesId = u"rates"_s }, &window);
    // Although an import callback is given too, only the rates link counts as a ui::Button here.
    EXPECT_EQ(without.findChildren<ui::Button *>().size(), 1);
    EXPECT_EQ(without.findChild<ui::Button *>(u"rates"_s)->text(), u"Price by the foot"_s);
    int ready = 0;
    NoPriceLinks with({ .rates = [] {},
                          .import = [] {},
                          .readyCatalog = [&ready] { ++ready; },
                          .readyCatalogId = u"ready"_s },
        &window);
    with.findChild<ui::Button *>(u"ready"_s)->click();
    EXPECT_EQ(ready, 1);
}

TEST(CatalogViews, AFormWhoseSaveFailsStaysOpenWithItsButtonsBack)
{
    QWidget window;
    new LocalizationScope(&window, QLocale(QLocale::English));
    window.resize(800, 600);
    window.show();
    NumberField *price = nullptr;
    int saves = 0;
    bool answered = false;
    // Starts as true so that the false checked at the end can only have come from the form's
    // answer.
    bool saved = true;
    // The coroutine writes to locals of this test by reference, so the test must see it finish
    // before returning; the cancel at the end brings that about.
    runForOwner(&window, [&]() -> QCoro::Task<> {
        saved = co_await showCatalogForm(
            &window,
            [&](std::function<void()>) {
                // The pointer is kept to reach the field from outside, and its being set also
                // tells that the form has been built.
                price = new NumberField(u"List price"_s, true);
                return QList<QWidget *> { price };
            },
            [&]() -> QCoro::Task<bool> {
                // Every save is refused, which is the case where the form must not close.
                ++saves;
                co_return false;
            },
            u"Edit SKU"_s);
        answered = true;
    });
    ASSERT_TRUE(testsupport::waitUntil([&] { return price != nullptr; }));
    auto *save = window.findChild<ui::Button *>(u"catalog-form-save"_s);
    ASSERT_TRUE(save);
    save->click();
    EXPECT_EQ(saves, 0) << "an empty required field is not saved";
    EXPECT_EQ(price->errorText(), u"Required"_s);
    price->setText(u"412"_s);
    save->click();
    // Counting the save is not enough: the button is enabled again only after the refused answer
    // has come back to the form.
    ASSERT_TRUE(testsupport::waitUntil([&] { return saves == 1 && save->isEnabled(); }));
    EXPECT_FALSE(answered) << "the form stays open";
    EXPECT_EQ(price->text(), u"412"_s);
    // Cancelling resumes the waiting showCatalogForm, which then answers false.
    window.findChild<ui::Button *>(u"catalog-form-cancel"_s)->click();
    ASSERT_TRUE(testsupport::waitUntil([&] { return answered; }));
    EXPECT_FALSE(saved);
}

} // namespace catalogviewstest
