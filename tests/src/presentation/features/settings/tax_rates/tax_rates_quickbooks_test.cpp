/*
 * Runs the tax rate screen on scripted server replies and checks linking, unlinking and importing
 * QuickBooks rates, and the failure of the first load. SetUp signs in, scripts the replies and
 * only then opens the screen, so that they are in place when it asks. The tests press buttons
 * found by object name, wait for a notice and then look through the recorded requests for what was
 * sent. The second fixture scripts nothing itself, because its test needs the first read of the
 * rates to fail.
 */
#include "../settings_screen_fixture.h"

#include "core/errors/app_exception.h"
#include "core/errors/error_messages.h"
#include "presentation/common/company/company_tax_rates_provider.h"
#include "presentation/common/payments/tax/quickbooks_tax_rates_provider.h"
#include "presentation/common/widgets/dialogs/choice_dialog.h"
#include "presentation/common/widgets/tables/virtual_table.h"
#include "presentation/features/settings/tax_rates/tax_rates_screen.h"
#include "presentation/features/settings/tax_rates/tax_rates_table.h"

#include "support/wait.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace taxratesquickbookstest {

using settingstest::Json;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

// Builds one mapping between a tax rate and a QuickBooks rate. It serves both as an entry of the
// stored list and as the reply to a new link.
Json link(const char *id, const char *taxRateId, const char *quickBooksId, const char *name)
{
    return { { "id", id }, { "company_id", "3" }, { "tax_rate_id", taxRateId },
        { "quickbooks_tax_rate_id", quickBooksId }, { "quickbooks_name", name },
        { "quickbooks_rate", 7 } };
}

// Company 3 has two rates, Rhode Island's linked to QuickBooks; its QuickBooks company offers
// one rate to link, one inactive and the one linked already.
class TaxRatesQuickBooks : public settingstest::SettingsScreenTest {
protected:
    void SetUp() override
    {
        signInScripted();
        answer("GET", u"/quickbooks/status"_s,
            Json { { "id", "qb1" }, { "companyId", "3" }, { "realmId", "r1" }, { "isActive", true },
                { "tokenExpiresAt", "2030-01-01T00:00:00Z" },
                { "refreshTokenExpiresAt", "2030-06-01T00:00:00Z" },
                { "createdAt", "2027-01-01T00:00:00Z" }, { "updatedAt", "2027-01-01T00:00:00Z" } });
        // The two percentages come in different forms, 6.25 as a number and "7.0000" as text, and
        // both rates must still get a row.
        answer("GET", u"/companies/3/tax-rates"_s,
            Json::array({ Json { { "id", "t1" }, { "company_id", "3" }, { "name", "MA Sales Tax" },
                              { "tax_percentage", 6.25 }, { "state", "MA" } },
                Json { { "id", "t2" }, { "company_id", "3" }, { "name", "RI Sales Tax" },
                    { "tax_percentage", "7.0000" }, { "state", "RI" } } }));
        answer("GET", u"/companies/3/tax-rates-state-base"_s, nullptr);
        // Ties t2 to q9 under the id m1. That id, not the one of the tax rate, is in the path of
        // the later DELETE.
        answer("GET", u"/quickbooks/mappings/tax-rates"_s,
            Json::array({ link("m1", "t2", "q9", "Rhode Island") }));
        // q1 has neither "active" nor "is_mapped" and is still offered for linking, so a missing
        // flag counts as active and not linked. q2 drops out as inactive and q9 as linked.
        answer("GET", u"/quickbooks/tax-rates"_s,
            Json::array(
                { Json { { "id", "q1" }, { "name", "Massachusetts" }, { "rate_value", 6.25 } },
                    Json { { "id", "q2" }, { "name", "Old state rate" }, { "rate_value", 5 },
                        { "active", false } },
                    Json { { "id", "q9" }, { "name", "Rhode Island" }, { "rate_value", 7 },
                        { "is_mapped", true } } }));
        answer(
            "POST", u"/quickbooks/mappings/tax-rates"_s, link("m2", "t1", "q1", "Massachusetts"));
        answer("DELETE", u"/quickbooks/mappings/tax-rates/m1"_s, nullptr);
        answer("POST", u"/quickbooks/import-tax-rates"_s, Json { { "imported", 2 } });
        open(u"/settings/tax-rates"_s, QLocale(QLocale::English), QSize(1280, 720));
    }

    // Puts the data into the success envelope and adds the API prefix, so callers give the path
    // without it.
    void answer(const QByteArray &method, const QString &path, const Json &data)
    {
        server.script(method, u"/api/v1"_s + path,
            ScriptedReply::json(200, Json { { "success", true }, { "data", data } }));
    }

    // Finds a row by the text of its name label. Only rows the virtual table has built are
    // searched, and the result is null while the table or the row is not there, so tests poll this
    // until it returns one.
    QWidget *rowOf(const QString &name)
    {
        auto *table = window->findChild<TaxRatesTable *>();
        if (!table)
            return nullptr;
        for (const int row : table->table()->builtRows()) {
            QWidget *shown = table->table()->rowWidget(row);
            auto *label = shown ? shown->findChild<QLabel *>(u"taxRateRowName"_s) : nullptr;
            if (label && label->text() == name)
                return shown;
        }
        return nullptr;
    }

    // The assertions end only this helper, not the test that calls it. A null root is reported
    // with the name of the button that was wanted.
    static void clickIn(QWidget *root, const QString &name)
    {
        ASSERT_NE(root, nullptr) << name.toStdString();
        auto *button = root->findChild<QAbstractButton *>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        // The button may exist before it is shown, and the click waits for that.
        ASSERT_TRUE(waitUntil([button] { return button->isVisible(); })) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    // The body of the last request of `method` to `path`, or null.
    Json sent(const QByteArray &method, const QString &path) const
    {
        Json body;
        // A later match replaces an earlier one. An empty body is turned into an empty object, so
        // that null can only mean that no such request was made; the check on the DELETE relies on
        // this.
        for (const auto &request : server.requests())
            if (request.method == method && request.path == u"/api/v1"_s + path)
                body = request.body.isEmpty() ? Json::object() : Json::parse(request.body);
        return body;
    }
};

TEST_F(TaxRatesQuickBooks, ARateIsLinkedToAnOpenQuickBooksRateUnlinkedAndTheRatesImported)
{
    // Rates and links come from separate requests, so a row can be there before its link mark.
    // Waiting for both keeps the checks below from running on a half loaded table.
    ASSERT_TRUE(waitUntil([this] {
        QWidget *rhodeIsland = rowOf(u"RI Sales Tax"_s);
        return rowOf(u"MA Sales Tax"_s) && rhodeIsland
            && rhodeIsland->findChild<QWidget *>(u"taxRateLinkedTo"_s);
    }));
    EXPECT_TRUE(find<QWidget>("taxRatesImport")->isVisible());
    // Finished first, so that the picture does not catch a transition halfway.
    testsupport::finishAnimations(*window);
    render(u"tax-rates-quickbooks-en-1280"_s);
    EXPECT_EQ(rowOf(u"MA Sales Tax"_s)->findChild<QWidget *>(u"taxRateLinkedTo"_s), nullptr);

    // Only the active rate not linked yet is offered.
    QStringList offered;
    // Queued before the click, so the dialog is handled from the event loop even if it holds up
    // the click until it closes. The inner wait covers the time until the dialog is the active
    // modal widget.
    QTimer::singleShot(0, [&offered] {
        ChoiceDialog *dialog = nullptr;
        testsupport::waitUntil([&] {
            dialog = qobject_cast<ChoiceDialog *>(QApplication::activeModalWidget());
            return dialog != nullptr;
        });
        // Without a dialog the list stays empty, and the comparison with choice_q1 below fails.
        if (!dialog)
            return;
        // The choices are named "choice_" plus the id of the QuickBooks rate, so the names tell
        // which rates were offered.
        for (auto *row : dialog->findChildren<QAbstractButton *>())
            if (row->objectName().startsWith(u"choice_"_s))
                offered << row->objectName();
        // Without q1 the dialog is dismissed, as an open modal dialog would block the rest of the
        // test.
        if (auto *chosen = dialog->findChild<QAbstractButton *>(u"choice_q1"_s))
            QTest::mouseClick(chosen, Qt::LeftButton);
        else
            dialog->reject();
    });
    clickIn(rowOf(u"MA Sales Tax"_s), u"taxRateLink"_s);
    ASSERT_TRUE(waitForNoticeContaining(u"Tax rate linked to QuickBooks successfully."_s))
        << notice().toStdString();
    EXPECT_EQ(offered, QStringList { u"choice_q1"_s });
    // The whole body is compared, so an extra field would fail this as well as a missing one.
    EXPECT_EQ(sent("POST", u"/quickbooks/mappings/tax-rates"_s),
        (Json { { "tax_rate_id", "t1" }, { "quickbooks_tax_rate_id", "q1" } }));

    // The row is looked up inside the function, at the moment of the click, as the table may have
    // changed since the linking.
    confirm([this] { clickIn(rowOf(u"RI Sales Tax"_s), u"taxRateUnlink"_s); }, true);
    ASSERT_TRUE(waitForNoticeContaining(u"Tax rate unlinked from QuickBooks."_s))
        << notice().toStdString();
    // A DELETE has no body to compare; that it is not null shows the request went out.
    EXPECT_FALSE(sent("DELETE", u"/quickbooks/mappings/tax-rates/m1"_s).is_null());

    // A reply without some of its counts reads them as 0.
    confirm([this] { clickIn(window, u"taxRatesImport"_s); }, true);
    ASSERT_TRUE(waitForNoticeContaining(u"2 imported, 0 matched, 0 updated"_s))
        << notice().toStdString();
}

TEST_F(TaxRatesQuickBooks, WithEveryQuickBooksRateTakenTheLinkOnlySaysSo)
{
    // SetUp has already scripted this path. The only rate in the new reply is q9, which is mapped,
    // so nothing is left to link.
    answer("GET", u"/quickbooks/tax-rates"_s,
        Json::array(
            { Json { { "id", "q9" }, { "name", "Rhode Island" }, { "is_mapped", true } } }));
    ASSERT_TRUE(waitUntil([this] { return rowOf(u"MA Sales Tax"_s) != nullptr; }));
    // The screen may already hold the list from SetUp; invalidating the provider makes the click
    // work with the new reply.
    container.invalidate(quickBooksTaxRatesProvider);
    clickIn(rowOf(u"MA Sales Tax"_s), u"taxRateLink"_s);
    ASSERT_TRUE(waitForNoticeContaining(u"No available QuickBooks tax rates to link."_s))
        << notice().toStdString();
    // With nothing to choose from, the notice takes the place of the dialog.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A failed read shows the failure in the user's words with a retry, never an empty list; the
// retry loads the rates.
class TaxRatesLoad : public settingstest::SettingsScreenTest { };

TEST_F(TaxRatesLoad, AFailedLoadShowsTheFriendlyMessageAndItsRetryLoadsTheRates)
{
    signInScripted();
    // Scripted before the screen opens, so that its first read already fails.
    server.script("GET", u"/api/v1/companies/3/tax-rates"_s,
        ScriptedReply::json(500, Json { { "success", false }, { "message", "Database is down" } }));
    open(u"/settings/tax-rates"_s, QLocale(QLocale::English), QSize(1280, 720));
    QWidget *error = nullptr;
    QLabel *title = nullptr;
    // Both pointers are looked up anew on each try, the title only inside the error widget, so a
    // title elsewhere in the window does not count.
    ASSERT_TRUE(waitUntil([&] {
        error = window->findChild<QWidget *>(u"taxRatesError"_s);
        title = error ? error->findChild<QLabel *>(u"errorStateTitle"_s) : nullptr;
        return title != nullptr;
    }));
    // The expected text goes through the same function from the server's message, so a change of
    // wording there does not break this test.
    EXPECT_EQ(title->text(),
        friendlyErrorMessage(std::make_exception_ptr(AppException(u"Database is down"_s))));
    EXPECT_FALSE(title->text().contains(u"500"_s)) << title->text().toStdString();
    EXPECT_EQ(window->findChild<QWidget *>(u"taxRatesEmpty"_s), nullptr);

    // The good reply must be in place before the retry is pressed, or the second read would fail
    // like the first.
    server.script("GET", u"/api/v1/companies/3/tax-rates"_s,
        ScriptedReply::json(200,
            Json { { "success", true },
                { "data",
                    Json::array({ Json { { "id", "t1" }, { "company_id", "3" },
                        { "name", "MA Sales Tax" }, { "tax_percentage", 6.25 } } }) } }));
    auto *retry = error->findChild<QAbstractButton *>(u"errorStateRetry"_s);
    ASSERT_NE(retry, nullptr);
    QTest::mouseClick(retry, Qt::LeftButton);
    // The table appears only after the rates are loaded. On a timeout the requests made for them
    // are printed.
    ASSERT_TRUE(waitUntil([this] { return window->findChild<TaxRatesTable *>() != nullptr; }))
        << requestsFor(u"/companies/3/tax-rates"_s);
}

} // namespace taxratesquickbookstest
