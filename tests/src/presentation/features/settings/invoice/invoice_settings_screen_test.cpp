/*
 * Drives the invoice settings page against a signed-in backend and checks what the form shows, the
 * exact JSON of its PUT requests and what the backend returns afterwards. An interceptor on the
 * HTTP client copies PUT bodies into a list owned by the fixture, while a separate GET reads the
 * stored state. Sign-in has to come first, because the request paths are built from the signed-in
 * user's company id. The last test only renders the page, in several languages and widths.
 */
#include "../settings_screen_fixture.h"

#include "core/providers/http_client_provider.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/quote_pdf_settings_hub.h"
#include "presentation/common/settings/company_settings_holders.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/features/settings/home/settings_row_list.h"
#include "presentation/features/settings/invoice/invoice_settings_screen.h"

#include "http/client.h"
#include "http/interceptor.h"
#include "support/wait.h"

#include "ui/buttons/switch.h"
#include "ui/text_area.h"
#include "ui/text_field.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace invoicesettingstest {

using settingstest::Json;
using testsupport::waitUntil;

// Keeps the bodies of the invoice settings' writes.
class InvoiceWrites : public http::Interceptor {
public:
    // The list is borrowed, not copied, so recorded bodies show up directly in the caller's list,
    // which must exist for as long as requests can pass through here.
    explicit InvoiceWrites(QList<Json> &bodies)
        : _bodies(bodies)
    { }

    QCoro::Task<http::RequestStep> onRequest(http::RequestOptions options) override
    {
        // The method check keeps the GETs of stored() out of the list, and matching only the end
        // of the path makes it work for whichever company is signed in. A body that isn't JSON
        // gives a null pointer here and is skipped.
        if (options.method == "PUT" && options.path.endsWith(u"/settings/invoice"_s))
            if (const auto *body = std::get_if<nlohmann::ordered_json>(&options.body))
                _bodies.append(*body);
        // The body was copied above, before this move, and the request goes on unchanged. An entry
        // in the list therefore means a write was sent, not that the backend has handled it.
        co_return http::RequestStep::next(std::move(options));
    }

private:
    QList<Json> &_bodies;
};

class InvoiceSettingsTest : public settingstest::SettingsScreenTest {
protected:
    // Sends a new GET on each call, so it can be polled inside waitUntil() until a write has
    // arrived.
    Json stored()
    {
        const QString company = container.read(authProvider).user->company->id;
        return testsupport::awaitTask(
            container.read(apiClientProvider)
                ->get(u"/companies/"_s + company + u"/settings/invoice"_s))
            .data["data"];
    }

    // Returns null if the row never shows up. The checks are EXPECT_ because gtest's ASSERT_
    // macros return without a value and can't be used in a function that returns one.
    InvoiceSettingsScreen *openFromSettingsHome()
    {
        open(u"/settings"_s, QLocale(QLocale::English), QSize(1280, 900));
        const QString title = texts::invoiceSettings(AppLocalizations(u"en"_s));
        SettingsRowList *list = nullptr;
        int index = -1;
        EXPECT_TRUE(waitUntil([&] {
            for (auto *each : window->findChildren<SettingsRowList *>()) {
                // `index` is overwritten for each list looked at, so it belongs to `list` only
                // because the loop stops at the first visible match.
                index = each->shownIndexOf(title);
                if (index >= 0 && each->isVisible()) {
                    list = each;
                    return true;
                }
            }
            return false;
        }));
        // The failed EXPECT above doesn't stop the function, so a missing row has to be caught
        // before `list` is used.
        if (!list)
            return nullptr;
        if (auto *scroll = window->findChild<QScrollArea *>())
            scroll->ensureWidgetVisible(list);
        // Scrolling and pending layouts can move rows, so the row's rectangle is read only after
        // they settle.
        testsupport::settleLayouts();
        QTest::mouseClick(list, Qt::LeftButton, {}, list->rowRect(index).center());
        EXPECT_TRUE(waitUntil(
            [this] { return window->findChild<QWidget *>(u"invoiceSettingsForm"_s) != nullptr; }));
        return window->findChild<InvoiceSettingsScreen *>();
    }

    // Shows `widget` in its scroll area and clicks it.
    void press(QWidget *widget, QPoint at = {})
    {
        // A failure here ends press() alone; the calling test carries on with its next line.
        ASSERT_NE(widget, nullptr);
        // Scroll areas can be nested, so each one that contains the widget is scrolled.
        for (auto *scroll : window->findChildren<QScrollArea *>())
            if (scroll->widget() && scroll->widget()->isAncestorOf(widget))
                scroll->ensureWidgetVisible(widget);
        testsupport::settleLayouts();
        // A null `at` means the centre. QPoint(0, 0) counts as null too, so the top left corner
        // can't be asked for.
        QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
    }

    // Opens the choice field `name` and picks the entry reading `text`.
    void choose(const char *name, const QString &text)
    {
        auto *field = find<AppDropdownField>(name);
        press(field, QPoint(field->width() / 2, 12));
        QListWidget *entries = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            // Looked up anew on each poll, since the list appears only some time after the click.
            entries = window->findChild<QListWidget *>(u"dropdownList"_s);
            return entries && entries->isVisible();
        }));
        for (int row = 0; row < entries->count(); ++row) {
            QListWidgetItem *item = entries->item(row);
            const QWidget *shown = entries->itemWidget(item);
            const QList<QLabel *> labels
                = shown ? shown->findChildren<QLabel *>() : QList<QLabel *>();
            // An entry may carry its text in the item itself or in a label of the widget set on
            // its row, so both are compared, and the match must be exact.
            if (item->text() == text || std::any_of(labels.begin(), labels.end(), [&](QLabel *l) {
                    return l->text() == text;
                })) {
                // visualItemRect() is in viewport coordinates, so the click goes to the viewport
                // and not to the list widget.
                QTest::mouseClick(entries->viewport(), Qt::LeftButton, {},
                    entries->visualItemRect(entries->item(row)).center());
                return;
            }
        }
        FAIL() << "no entry " << text.toStdString();
    }

    // Empty at the start of each test, as gtest builds a new fixture object per test; it fills
    // only once an InvoiceWrites has been added to the client.
    QList<Json> writes;
};

TEST_F(InvoiceSettingsTest, ChangedSettingsAreSavedSendingOnlyWhatChanged)
{
    signInToBackend(true);
    container.read(httpClientProvider)->addInterceptor(std::make_shared<InvoiceWrites>(writes));
    InvoiceSettingsScreen *screen = openFromSettingsHome();
    ASSERT_NE(screen, nullptr);
    // A company without stored settings starts from the defaults.
    EXPECT_EQ(find<ui::TextField>("invoiceDueDays")->text(), u"30"_s);
    EXPECT_TRUE(find<ui::Switch>("invoiceTaxMaterials")->isChecked());
    // The display mode is offered only with the "last_invoice" strategy, which is chosen further
    // down.
    EXPECT_FALSE(find<AppDropdownField>("invoiceDisplayMode")->isVisible());

    auto *notes = find<ui::TextArea>("invoiceDefaultNotes");
    press(notes);
    QTest::keyClicks(notes->textEdit(), u"Thank you for choosing Oak & Co."_s);
    auto *dueDays = find<ui::TextField>("invoiceDueDays");
    press(dueDays);
    // With the 30 selected, typing replaces it; otherwise the digits would be added to it. Of
    // "15x" the field keeps "15", which is saved as the number 15.
    dueDays->lineEdit()->selectAll();
    QTest::keyClicks(dueDays->lineEdit(), u"15x"_s);
    EXPECT_EQ(dueDays->text(), u"15"_s) << "only digits are taken";
    press(find<ui::Switch>("invoiceDefer"));
    choose("invoiceTaxAllocation", u"All on final payment (multiple invoices)"_s);
    // choose() clicks the field, so it must be visible before the next choice is made.
    ASSERT_TRUE(
        waitUntil([this] { return find<AppDropdownField>("invoiceDisplayMode")->isVisible(); }));
    choose("invoiceDisplayMode", u"Gross total with deposit credit"_s);

    press(find<QWidget>("invoiceSettingsSaveBar")->findChild<QAbstractButton *>());
    ASSERT_TRUE(waitForNoticeContaining(u"Invoice settings saved successfully"_s))
        << notice().toStdString();
    // Five edits make one request. This is an ASSERT because the next line reads the first entry.
    ASSERT_EQ(writes.size(), 1);
    // The whole object is compared, so a key the user didn't touch would fail the test just as a
    // missing one would.
    EXPECT_EQ(writes[0],
        (Json { { "default_notes", "Thank you for choosing Oak & Co." }, { "default_due_days", 15 },
            { "tax_allocation_strategy", "last_invoice" },
            { "invoice_display_mode", "gross_with_credit" },
            { "defer_invoice_until_completion", true } }));
    Json now = stored();
    EXPECT_EQ(now["default_notes"], "Thank you for choosing Oak & Co.");
    EXPECT_EQ(now["default_due_days"], 15);
    EXPECT_EQ(now["tax_allocation_strategy"], "last_invoice");
    // Asked with contains(), since operator[] on a non-const JSON object would add the missing key
    // as null.
    EXPECT_FALSE(now.contains("tax_material_line_items")) << "an unchanged default is not sent";

    // Back to proportional: the final-invoice format hides, and a save with nothing else
    // changed sends that one key.
    choose("invoiceTaxAllocation", u"Proportional (single invoice)"_s);
    ASSERT_TRUE(
        waitUntil([this] { return !find<AppDropdownField>("invoiceDisplayMode")->isVisible(); }));
    press(find<QWidget>("invoiceSettingsSaveBar")->findChild<QAbstractButton *>());
    // The notice reads the same for both saves and couldn't tell them apart, so the second one is
    // recognised by the count of writes.
    ASSERT_TRUE(waitUntil([this] { return writes.size() == 2; }));
    EXPECT_EQ(writes[1], (Json { { "tax_allocation_strategy", "proportional" } }));
    // The body is recorded before the request is passed on, so the backend may still hold the old
    // value at this point and has to be polled.
    ASSERT_TRUE(
        waitUntil([this] { return stored()["tax_allocation_strategy"] == "proportional"; }));
    // Hiding the display mode neither clears nor resends it: the earlier choice stays stored.
    EXPECT_EQ(stored()["invoice_display_mode"], "gross_with_credit");
}

TEST_F(InvoiceSettingsTest, AnEmptiedNotesFieldClearsTheNotesAndAnEmptyDueDaysSaves30)
{
    signInToBackend(true);
    const QString company = container.read(authProvider).user->company->id;
    // Seeds values that differ from what the emptied fields will save: 45 days must become 30, or
    // the due days would count as unchanged and be left out of the request.
    testsupport::awaitTask(
        container.read(apiClientProvider)
            ->put(u"/companies/"_s + company + u"/settings/invoice"_s,
                Json { { "default_notes", "Net 30, thank you" }, { "default_due_days", 45 } }));
    // Added after the seeding PUT, so that the first recorded write is the one made by the form.
    container.read(httpClientProvider)->addInterceptor(std::make_shared<InvoiceWrites>(writes));
    ASSERT_NE(openFromSettingsHome(), nullptr);
    auto *notes = find<ui::TextArea>("invoiceDefaultNotes");
    EXPECT_EQ(notes->text(), u"Net 30, thank you"_s);
    press(notes);
    notes->textEdit()->selectAll();
    QTest::keyClick(notes->textEdit(), Qt::Key_Backspace);
    auto *dueDays = find<ui::TextField>("invoiceDueDays");
    press(dueDays);
    dueDays->lineEdit()->selectAll();
    QTest::keyClick(dueDays->lineEdit(), Qt::Key_Backspace);
    press(find<QWidget>("invoiceSettingsSaveBar")->findChild<QAbstractButton *>());
    ASSERT_TRUE(waitUntil([this] { return writes.size() == 1; }));
    // Emptied notes are sent as an explicit null, because leaving the key out would mean
    // "unchanged" and keep the old text.
    EXPECT_EQ(writes[0], (Json { { "default_notes", nullptr }, { "default_due_days", 30 } }));
    ASSERT_TRUE(waitUntil([this] { return stored()["default_notes"].is_null(); }));
}

TEST_F(InvoiceSettingsTest, RendersLightAndDarkInThreeLanguages)
{
    signInToBackend(true);
    const QString company = container.read(authProvider).user->company->id;
    // With "last_invoice" stored, the display mode field is part of the rendered form as well.
    testsupport::awaitTask(container.read(apiClientProvider)
                               ->put(u"/companies/"_s + company + u"/settings/invoice"_s,
                                   Json { { "default_terms", "Payment due within 15 days." },
                                       { "tax_allocation_strategy", "last_invoice" } }));
    // Three languages at two widths open the page six times, and each opening is rendered at the
    // top and at the end of the form.
    for (const QLocale &locale : { QLocale(QLocale::English),
             QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::Spanish) }) {
        for (const QSize size : { QSize(1280, 720), QSize(700, 720) }) {
            open(u"/settings/invoice"_s, locale, size);
            ASSERT_TRUE(waitUntil([this] {
                return window->findChild<QWidget *>(u"invoiceSettingsForm"_s) != nullptr;
            }));
            testsupport::finishAnimations(*window);
            // The first two letters of the locale name and the width keep the names apart: pt_BR
            // at 700 gives "invoice-settings-pt-700".
            const QString name = u"invoice-settings-"_s + locale.name().left(2) + u"-"_s
                + QString::number(size.width());
            render(name);
            // And its switches and choices at the end of the form.
            for (auto *scroll : window->findChildren<QScrollArea *>())
                if (scroll->widget() && scroll->widget()->objectName() == u"invoiceSettingsForm"_s)
                    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
            render(name + u"-end"_s);
        }
    }
}

} // namespace invoicesettingstest
