/*
 * Drives the tax rate screen against a backend that keeps what it is sent. The tests work the page
 * with mouse and keys, then read the stored rates back through the app's own API client, so both
 * the page and the stored data are checked. Steps inside a dialog are registered with whenShown
 * before the click that opens it. Since saving and reloading take time, the tests wait for a
 * notice, a row or a stored value before the next step. The last test draws the page and the
 * dialog in three languages.
 */
#include "../settings_screen_fixture.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/quote_pdf_settings_hub.h"
#include "presentation/common/tables/table_cell_text.h"
#include "presentation/common/widgets/tables/virtual_table.h"
#include "presentation/features/settings/home/settings_row_list.h"
#include "presentation/features/settings/tax_rates/tax_rate_dialog.h"
#include "presentation/features/settings/tax_rates/tax_rates_screen.h"
#include "presentation/features/settings/tax_rates/tax_rates_table.h"

#include "support/wait.h"
#include "support/when_shown.h"

#include "ui/snack_bar.h"
#include "ui/text_field.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTest>

using namespace Qt::StringLiterals;

namespace taxratesscreentest {

using settingstest::Json;
using testsupport::waitUntil;

class TaxRatesTest : public settingstest::SettingsScreenTest {
protected:
    // Needs a signed in user with a company, as both are dereferenced here.
    QString companyPath()
    {
        return u"/companies/"_s + container.read(authProvider).user->company->id;
    }

    // Waits for the reply and returns its "data" member. A method other than PUT or POST is sent
    // as a GET, and the body is then ignored.
    Json call(const QByteArray &method, const QString &path, const Json &body = Json())
    {
        const auto client = container.read(apiClientProvider);
        if (method == "PUT")
            return testsupport::awaitTask(client->put(path, body)).data["data"];
        if (method == "POST")
            return testsupport::awaitTask(client->post(path, body)).data["data"];
        return testsupport::awaitTask(client->get(path)).data["data"];
    }

    Json storedRates() { return call("GET", companyPath() + u"/tax-rates"_s); }

    // The settings home, searched for the tax rates, and its row pressed with the mouse.
    void openFromSettingsHome(const QLocale &locale)
    {
        open(u"/settings"_s, locale, QSize(1280, 900));
        // Taken from the localized texts, so the same search works in every language a test opens
        // the page in.
        const QString title = texts::taxRates(AppLocalizations(locale));
        SettingsRowList *list = nullptr;
        int index = -1;
        ASSERT_TRUE(waitUntil([&] {
            // The settings home can have several row lists. A negative index means the list does
            // not show the title, and a hidden list is passed over even if it has it.
            for (auto *each : window->findChildren<SettingsRowList *>()) {
                index = each->shownIndexOf(title);
                if (index >= 0 && each->isVisible()) {
                    list = each;
                    return true;
                }
            }
            return false;
        })) << title.toStdString();
        // Scrolling and settling come before rowRect is read, so that the point clicked belongs to
        // the final layout.
        if (auto *scroll = window->findChild<QScrollArea *>())
            scroll->ensureWidgetVisible(list);
        testsupport::settleLayouts();
        QTest::mouseClick(list, Qt::LeftButton, {}, list->rowRect(index).center());
        ASSERT_TRUE(waitUntil([this] { return window->findChild<TaxRatesScreen *>(); }));
    }

    static void clickIn(QWidget *root, const QString &name)
    {
        ASSERT_NE(root, nullptr) << name.toStdString();
        QAbstractButton *button = nullptr;
        // The button is looked up again on each try, so one that is created, shown or enabled late
        // is still found. The root is fixed when the call is made and has to outlive the wait.
        ASSERT_TRUE(waitUntil([&] {
            button = root->findChild<QAbstractButton *>(name);
            return button && button->isVisible() && button->isEnabled();
        })) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    // Replaces the text of a field by key strokes, so the filters on typing take part. The field
    // must exist in the dialog. With an empty text the Backspace alone is left, which empties the
    // field.
    static void type(TaxRateDialog *dialog, const char *field, const QString &text)
    {
        auto *edit = dialog->findChild<ui::TextField *>(QString::fromLatin1(field))->lineEdit();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    // The built row of the table that shows `name`.
    QWidget *rowOf(const QString &name)
    {
        auto *table = window->findChild<TaxRatesTable *>();
        if (!table)
            return nullptr;
        // Only built rows can be found; a rate without a built row gives null, like one that does
        // not exist.
        for (const int row : table->table()->builtRows()) {
            QWidget *shown = table->table()->rowWidget(row);
            auto *label = shown ? shown->findChild<QLabel *>(u"taxRateRowName"_s) : nullptr;
            if (label && label->text() == name)
                return shown;
        }
        return nullptr;
    }
};

TEST_F(TaxRatesTest, ARateIsAddedEditedSwitchedOffAndDeletedWithTheMouse)
{
    signInToBackend(true);
    openFromSettingsHome(QLocale(QLocale::English));
    ASSERT_TRUE(waitUntil([this] { return window->findChild<QWidget *>(u"taxRatesEmpty"_s); }));

    // Registered first, because the click further down is what opens the dialog.
    testsupport::whenShown<TaxRateDialog>([&](TaxRateDialog *dialog) {
        // A blank name is refused under its field, and the dialog stays with what was typed.
        type(dialog, "taxRatePercentage", u"6.25"_s);
        clickIn(dialog, u"taxRateSave"_s);
        EXPECT_EQ(dialog->findChild<ui::TextField *>(u"taxRateName"_s)->errorText(),
            u"Name is required"_s);
        EXPECT_TRUE(dialog->isVisible());
        type(dialog, "taxRateName", u"MA Sales Tax"_s);
        // The field keeps at most two letters and skips the digit, so "ma1x" becomes "ma", and the
        // rate is stored with "MA".
        type(dialog, "taxRateState", u"ma1x"_s);
        type(dialog, "taxRateDescription", u"Boston shop"_s);
        clickIn(dialog, u"taxRateSave"_s);
    });
    // With no rates yet, the button of the empty page opens the dialog.
    clickIn(window, u"emptyStateAction"_s);
    ASSERT_TRUE(waitForNoticeContaining(u"Tax rate created successfully"_s))
        << notice().toStdString();
    Json stored = storedRates();
    ASSERT_EQ(stored.size(), 1U);
    EXPECT_EQ(stored[0]["name"], "MA Sales Tax");
    // Compared as a number, whatever decimals the backend writes. dump gives the bare digits that
    // stod reads; a percentage stored as quoted text would make stod throw.
    EXPECT_DOUBLE_EQ(std::stod(stored[0]["tax_percentage"].dump()), 6.25);
    EXPECT_EQ(stored[0]["state"], "MA");
    EXPECT_EQ(stored[0]["is_active"], true);
    // The notice can come before the list has been read again, and the edit below needs the row.
    ASSERT_TRUE(waitUntil([this] { return rowOf(u"MA Sales Tax"_s) != nullptr; }));

    // Edited: the percentage starts as stored, the emptied state is cleared, the emptied
    // description stays.
    testsupport::whenShown<TaxRateDialog>([&](TaxRateDialog *dialog) {
        EXPECT_EQ(dialog->findChild<ui::TextField *>(u"taxRatePercentage"_s)->text(), u"6.25"_s);
        type(dialog, "taxRateName", u"Boston Sales Tax"_s);
        type(dialog, "taxRatePercentage", u"6.5"_s);
        // Typing an empty text clears the field. For the state this is sent as a clearing, for the
        // description as no change, which the two checks on the stored rate below tell apart.
        type(dialog, "taxRateState", QString());
        type(dialog, "taxRateDescription", QString());
        clickIn(dialog, u"taxRateSave"_s);
    });
    clickIn(rowOf(u"MA Sales Tax"_s), u"taxRateEdit"_s);
    ASSERT_TRUE(waitForNoticeContaining(u"Tax rate updated successfully"_s))
        << notice().toStdString();
    stored = storedRates();
    EXPECT_EQ(stored[0]["name"], "Boston Sales Tax");
    EXPECT_DOUBLE_EQ(std::stod(stored[0]["tax_percentage"].dump()), 6.5);
    EXPECT_TRUE(stored[0]["state"].is_null());
    EXPECT_EQ(stored[0]["description"], "Boston shop");

    // The row is found by its new name, so this also shows that the table took over the edit.
    ASSERT_TRUE(waitUntil([this] { return rowOf(u"Boston Sales Tax"_s) != nullptr; }));
    clickIn(rowOf(u"Boston Sales Tax"_s), u"taxRateStatus"_s);
    // No notice is awaited for the switch; the stored value itself is polled until it is off.
    ASSERT_TRUE(waitUntil([this] { return storedRates()[0]["is_active"] == false; }));

    // The switch can make the table load again, so the row is awaited once more before it is used.
    ASSERT_TRUE(waitUntil([this] { return rowOf(u"Boston Sales Tax"_s) != nullptr; }));
    confirm([this] { clickIn(rowOf(u"Boston Sales Tax"_s), u"taxRateDelete"_s); }, true);
    ASSERT_TRUE(waitForNoticeContaining(u"Tax rate deleted successfully"_s))
        << notice().toStdString();
    EXPECT_TRUE(storedRates().empty());
    ASSERT_TRUE(waitUntil([this] { return window->findChild<QWidget *>(u"taxRatesEmpty"_s); }));
}

// A colleague deletes the rate while it is being edited: the refusal is told over the dialog,
// which stays with what was typed for another try.
TEST_F(TaxRatesTest, ARefusedSaveIsToldOverTheDialogThatKeepsWhatWasTyped)
{
    signInToBackend(true);
    // Made through the API, so the test starts with a rate without going through the dialog.
    const Json made = call("POST", companyPath() + u"/tax-rates"_s,
        Json { { "name", "MA Sales Tax" }, { "tax_percentage", 6.25 }, { "state", "MA" },
            { "is_active", true } });
    open(u"/settings/tax-rates"_s, QLocale(QLocale::English), QSize(1280, 720));
    // The row must be on the page before the rate is deleted, so that the edit starts from a rate
    // the backend no longer has.
    ASSERT_TRUE(waitUntil([this] { return rowOf(u"MA Sales Tax"_s) != nullptr; }));
    // dump puts quotes around an id that is text but not around a number; removing them gives a
    // usable path in both cases.
    sendElsewhere("DELETE",
        companyPath() + u"/tax-rates/"_s + QString::fromStdString(made["id"].dump()).remove(u'"'));

    // A QPointer turns null when the dialog is destroyed, so the checks below can tell a closed
    // dialog from one that stayed.
    QPointer<TaxRateDialog> shown;
    testsupport::whenShown<TaxRateDialog>([&](TaxRateDialog *dialog) {
        type(dialog, "taxRateName", u"MA State Sales Tax"_s);
        type(dialog, "taxRatePercentage", u"6.35"_s);
        clickIn(dialog, u"taxRateSave"_s);
        shown = dialog;
    });
    clickIn(rowOf(u"MA Sales Tax"_s), u"taxRateEdit"_s);
    // The bar is looked up on the dialog's own window, since a message on the page behind it would
    // not be told over the dialog.
    ASSERT_TRUE(waitUntil([&] {
        const ui::SnackBar *bar = shown ? ui::SnackBar::current(shown->window()) : nullptr;
        return bar && !bar->message().isEmpty();
    }));
    ASSERT_TRUE(shown && shown->isVisible());
    EXPECT_EQ(shown->findChild<ui::TextField *>(u"taxRateName"_s)->text(), u"MA State Sales Tax"_s);
    EXPECT_EQ(shown->findChild<ui::TextField *>(u"taxRatePercentage"_s)->text(), u"6.35"_s);
    // Waited for, because the button may still be off for a moment when the refusal is shown.
    EXPECT_TRUE(waitUntil(
        [&] { return shown->findChild<QAbstractButton *>(u"taxRateSave"_s)->isEnabled(); }));
    EXPECT_NE(notice(), u"Tax rate updated successfully"_s);
    // The dialog stays open after a refusal, so the test has to close it.
    shown->reject();
}

TEST_F(TaxRatesTest, ARateTypedWithADecimalCommaIsStoredInPortuguese)
{
    signInToBackend(true);
    openFromSettingsHome(QLocale(QLocale::Portuguese, QLocale::Brazil));
    ASSERT_TRUE(waitUntil([this] { return window->findChild<QWidget *>(u"taxRatesEmpty"_s); }));
    testsupport::whenShown<TaxRateDialog>([&](TaxRateDialog *dialog) {
        type(dialog, "taxRateName", u"MA Sales Tax"_s);
        // Typed as "6,25", stored as the number 6.25 and shown in the row as "6,25%": the comma
        // belongs to the form and the table, not to the stored value.
        type(dialog, "taxRatePercentage", u"6,25"_s);
        type(dialog, "taxRateState", u"MA"_s);
        clickIn(dialog, u"taxRateSave"_s);
    });
    clickIn(window, u"emptyStateAction"_s);
    ASSERT_TRUE(waitForNoticeContaining(u"Alíquota criada com sucesso"_s))
        << notice().toStdString();
    const Json stored = storedRates();
    ASSERT_EQ(stored.size(), 1U);
    EXPECT_DOUBLE_EQ(std::stod(stored[0]["tax_percentage"].dump()), 6.25);
    ASSERT_TRUE(waitUntil([this] { return rowOf(u"MA Sales Tax"_s) != nullptr; }));
    QStringList shown;
    // All labels of the row are collected, so the check does not depend on the name of the
    // percentage cell, and a failure prints what the row did show.
    for (const QLabel *label : rowOf(u"MA Sales Tax"_s)->findChildren<QLabel *>())
        shown << label->text();
    EXPECT_TRUE(shown.contains(u"6,25%"_s)) << shown.join(u" | "_s).toStdString();
}

TEST_F(TaxRatesTest, TheStateOfferMakesItsRateOnceAndThenHides)
{
    signInToBackend(true);
    // The offer depends on the company's state, so that is set before the page opens.
    call("PUT", companyPath(), Json { { "state", "MA" } });
    openFromSettingsHome(QLocale(QLocale::English));
    QWidget *offer = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        offer = window->findChild<QWidget *>(u"state-base-rate-offer"_s);
        return offer && offer->isVisible();
    }));
    EXPECT_EQ(offer->findChild<QLabel *>(u"state-base-rate-title"_s)->text(),
        u"Massachusetts base rate: 6.25%"_s);
    clickIn(offer, u"state-base-rate-use"_s);
    // The same widget is watched until it hides, so it must not be deleted when the rate is made.
    ASSERT_TRUE(waitUntil([&] { return !offer->isVisible(); }));
    const Json stored = storedRates();
    ASSERT_EQ(stored.size(), 1U);
    EXPECT_DOUBLE_EQ(std::stod(stored[0]["tax_percentage"].dump()), 6.25);
    // The backend now names the new rate as the one for the state, which ties the offer to the
    // stored rate and not just to an equal percentage.
    EXPECT_EQ(
        call("GET", companyPath() + u"/tax-rates-state-base"_s)["tax_rate_id"], stored[0]["id"]);
    ASSERT_TRUE(waitUntil([this] { return window->findChild<TaxRatesTable *>() != nullptr; }));
}

// The page sets the company's default rate, the one a quote for a client whose account and state
// name none takes: it is stored in the pricing settings, marked on its row, and offered on the
// active others. No page used to write it.
TEST_F(TaxRatesTest, TheCompanysDefaultRateIsChosenOnItsRow)
{
    signInToBackend(true);
    const QString rates = companyPath() + u"/tax-rates"_s;
    // The reply is kept for its id, which the pricing settings must hold later. This rate has no
    // state and leaves out is_active, yet it must be offered as a default.
    const Json shop
        = call("POST", rates, Json { { "name", "Shop rate" }, { "tax_percentage", 7 } });
    call("POST", rates, Json { { "name", "Iowa" }, { "tax_percentage", 6 }, { "state", "IA" } });
    call("POST", rates,
        Json { { "name", "Old rate" }, { "tax_percentage", 5 }, { "is_active", false } });
    openFromSettingsHome(QLocale(QLocale::English));
    ASSERT_TRUE(waitUntil([this] { return rowOf(u"Shop rate"_s) && rowOf(u"Old rate"_s); }));
    // Looks for the button itself, so one that is there but disabled would fail too.
    EXPECT_EQ(rowOf(u"Old rate"_s)->findChild<QAbstractButton *>(u"taxRateMakeDefault"_s), nullptr)
        << "an inactive rate is no default";
    clickIn(rowOf(u"Shop rate"_s), u"taxRateMakeDefault"_s);
    ASSERT_TRUE(waitForNoticeContaining(u"New quotes now take Shop rate"_s))
        << notice().toStdString();
    EXPECT_EQ(
        call("GET", companyPath() + u"/pricing/settings"_s)["default_tax_rate_id"], shop["id"]);
    // The mark and the button exclude each other: the row of the default shows the mark and loses
    // the button, once the page has caught up with the stored setting.
    ASSERT_TRUE(waitUntil([this] {
        QWidget *row = rowOf(u"Shop rate"_s);
        return row && row->findChild<QWidget *>(u"taxRateDefault"_s)
            && !row->findChild<QAbstractButton *>(u"taxRateMakeDefault"_s);
    }));
    // Another active rate keeps its button, so the default can still be moved.
    EXPECT_NE(rowOf(u"Iowa"_s)->findChild<QAbstractButton *>(u"taxRateMakeDefault"_s), nullptr);
    // Beside its badge the default's name keeps the room to be read whole.
    testsupport::settleWindow(*window);
    auto *name = rowOf(u"Shop rate"_s)->findChild<TableCellText *>(u"taxRateRowName"_s);
    ASSERT_NE(name, nullptr);
    // The cell must be at least as wide as the full name in its own font, and the text it shows
    // must not be shortened.
    EXPECT_GE(name->width(), name->fontMetrics().horizontalAdvance(u"Shop rate"_s));
    EXPECT_EQ(name->shownText(), u"Shop rate"_s);
}

TEST_F(TaxRatesTest, RendersTheTableTheDialogAndTheOffer)
{
    signInToBackend(true);
    // None of the rates made below is for CT, so the offer for that state stays on the page in
    // every picture.
    call("PUT", companyPath(), Json { { "state", "CT" } });
    // An empty state does double duty: it is sent as null and also makes the rate inactive. So
    // "Boston Meals Tax" is drawn as a switched off rate without a state, beside two active ones.
    for (const auto &[name, percentage, state] :
        { std::tuple { "MA Sales Tax", 6.25, "MA" }, std::tuple { "RI Sales Tax", 7.0, "RI" },
            std::tuple { "Boston Meals Tax", 0.75, "" } })
        call("POST", companyPath() + u"/tax-rates"_s,
            Json { { "name", name }, { "tax_percentage", percentage },
                { "state", *state ? Json(state) : Json() }, { "is_active", *state != 0 } });
    // Three languages at two widths make six pictures of the page, and the dialog adds one per
    // language.
    for (const QLocale &locale : { QLocale(QLocale::English),
             QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::Spanish) }) {
        // The first two letters of the locale name, such as "pt" from "pt_BR", tell the pictures
        // apart.
        const QString language = locale.name().left(2);
        for (const QSize size : { QSize(1280, 720), QSize(700, 720) }) {
            open(u"/settings/tax-rates"_s, locale, size);
            // Rates and offer can arrive at different times; drawing waits for both.
            ASSERT_TRUE(waitUntil([this] {
                auto *offer = window->findChild<QWidget *>(u"state-base-rate-offer"_s);
                return rowOf(u"MA Sales Tax"_s) && offer && offer->isVisible();
            }));
            testsupport::finishAnimations(*window);
            render(u"tax-rates-"_s + language + u"-"_s + QString::number(size.width()));
        }
        testsupport::whenShown<TaxRateDialog>([&](TaxRateDialog *dialog) {
            // Saving the blank form first brings its refusals into the picture.
            clickIn(dialog, u"taxRateSave"_s);
            testsupport::finishAnimations(*window);
            render(u"tax-rate-dialog-"_s + language, dialog);
            dialog->reject();
        });
        // Opens the dialog over the page opened last, the narrow one.
        clickIn(window, u"taxRatesAdd"_s);
        // The dialog must be gone before the next language opens the page, or it could be taken
        // for the new one.
        ASSERT_TRUE(
            waitUntil([] { return testsupport::shownTopLevel<TaxRateDialog>() == nullptr; }));
    }
}

} // namespace taxratesscreentest
