/*
 * Checks how an account picks its payment term and how a company's list of terms is edited. Two
 * table-driven suites call the list rules as plain functions, with no window or backend. The
 * fixture behind the other tests signs in as the company owner, writes and reads the terms over
 * HTTP, and drives the field and its dialog with mouse and key events. Field, dialog and HTTP
 * helpers share one container and one signed-in user, so a change of user in a test applies to all
 * of them. Tests that need particular terms store them before showing the field.
 */
#include "core/network/api_client.h"
#include "presentation/common/quotes/pricing_settings_provider.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/features/clients/accounts/manage_payment_terms_dialog.h"
#include "presentation/features/clients/accounts/payment_terms.h"
#include "presentation/features/clients/accounts/payment_terms_field.h"

#include "../../auth/screens/auth_screen_fixture.h"

#include "http/failure.h"
#include "http/response.h"
#include "support/when_shown.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/text_field.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>

#include <optional>

using namespace Qt::StringLiterals;

namespace paymenttermstest {

using authtest::Json;

// One row for the choices a field offers: the company's options, the account's own term, and the
// expected list in its expected order.
struct ChoicesCase {
    const char *name;
    QStringList options;
    QString current;
    QStringList choices;
};

class PaymentTermChoices : public testing::TestWithParam<ChoicesCase> { };

TEST_P(PaymentTermChoices, KeepTheAccountsOwnTermInView)
{
    const ChoicesCase &c = GetParam();
    EXPECT_EQ(paymentTermChoices(c.options, c.current), c.choices);
}

// The account's term is trimmed, then appended only if the options lack it. " NET 60 " beside NET
// 30 gives NET 30, NET 60, while COD, already offered, is not repeated. With no term the options
// come back unchanged, and with no options the term stands alone.
INSTANTIATE_TEST_SUITE_P(Accounts, PaymentTermChoices,
    testing::Values(ChoicesCase { "noTerm", { u"NET 30"_s }, {}, { u"NET 30"_s } },
        ChoicesCase { "offered", { u"NET 30"_s, u"COD"_s }, u"COD"_s, { u"NET 30"_s, u"COD"_s } },
        ChoicesCase {
            "droppedByTheCompany", { u"NET 30"_s }, u" NET 60 "_s, { u"NET 30"_s, u"NET 60"_s } },
        ChoicesCase { "noCompanyTerms", {}, u"COD"_s, { u"COD"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

struct AddCase {
    const char *name;
    QString typed;
    // An empty optional is the expected answer when nothing may be added, which differs from a
    // list that comes back unchanged.
    std::optional<QStringList> terms;
};

class PaymentTermAdding : public testing::TestWithParam<AddCase> { };

TEST_P(PaymentTermAdding, AddsOneNewTermInCapitals)
{
    const AddCase &c = GetParam();
    EXPECT_EQ(withPaymentTerm({ u"NET 30"_s }, c.typed), c.terms);
}

// Each row starts from a list holding only NET 30. " net 60 " is trimmed, put in capitals and
// appended; "Net 30" equals the listed term once in capitals, so it is refused; three spaces trim
// to nothing and are refused too.
INSTANTIATE_TEST_SUITE_P(Accounts, PaymentTermAdding,
    testing::Values(
        AddCase { "lowerCase", u" net 60 "_s, QStringList { u"NET 30"_s, u"NET 60"_s } },
        AddCase { "alreadyListed", u"Net 30"_s, std::nullopt },
        AddCase { "blank", u"   "_s, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

/// The payment-terms field and its dialog against the stand-in's pricing settings.
class PaymentTerms : public authtest::AuthScreenTest {
protected:
    void SetUp() override
    {
        // The backend has to run before the sign-in, which talks to it. The sign-in helper's own
        // fatal assertions only leave that helper, so the wrapper is what stops the setup here.
        ASSERT_TRUE(useBackend());
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
        // The company id is known only once a user is signed in, so the path cannot be built
        // earlier.
        companyPath = u"/companies/"_s + container.read(authProvider).user->company->id;
    }

    // Writes as whoever is signed in and returns only after the reply. A refused write leaves here
    // as an http::Failure, which the permission test catches.
    void storeTerms(const QStringList &terms)
    {
        Json list = Json::array();
        for (const QString &term : terms)
            list.push_back(term.toStdString());
        testsupport::awaitTask(container.read(apiClientProvider)
                                   ->put(companyPath + u"/settings/pricing"_s,
                                       Json { { "payment_terms_options", list } }));
    }

    // Asks the backend anew instead of reading a provider, so it shows what was really stored and
    // not what the widgets hold. A reply without the key reads as an empty list.
    QStringList storedTerms()
    {
        const Json data = testsupport::awaitTask(
            container.read(apiClientProvider)->get(companyPath + u"/settings/pricing"_s))
                              .data["data"];
        QStringList terms;
        for (const Json &term : data.value("payment_terms_options", Json::array()))
            terms.append(QString::fromStdString(term.get<std::string>()));
        return terms;
    }

    // Builds a new window around a field for the given term. The window owns the field, so a
    // pointer from an earlier call dangles after the next one. The checks inside are EXPECT and
    // not ASSERT because a fatal assertion cannot be used in a function that returns a value.
    PaymentTermsField *showField(const QString &term)
    {
        // A window shown before goes with its language, which would outlive the test.
        delete window;
        window = new QWidget;
        new LocalizationScope(window, QLocale(QLocale::English)); // the window owns it
        window->resize(520, 600);
        auto *layout = new QVBoxLayout(window);
        auto *field = new PaymentTermsField(container, term, window);
        layout->addWidget(field);
        layout->addStretch(1);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        // Without this wait a test could look at the field before the company's terms have loaded.
        EXPECT_TRUE(testsupport::waitUntil(
            [&] { return container.read(pricingSettingsProvider).hasValue(); }));
        return field;
    }

    // Reads the texts in display order, including the "None" entry that belongs to the field and
    // not to the company's list.
    static QStringList choicesOf(PaymentTermsField *field)
    {
        QStringList texts;
        for (const DropdownItem &item : field->selector()->items())
            texts.append(item.text);
        return texts;
    }

    /// Opens the dialog from the field and runs `steps` on it while it shows.
    void inDialog(PaymentTermsField *field, std::function<void(ManagePaymentTermsDialog *)> steps)
    {
        bool ran = false;
        // The hook has to be in place before the click, so that it catches the dialog even if the
        // click does not return until the dialog closes.
        testsupport::whenShown<ManagePaymentTermsDialog>(
            [&ran, steps](ManagePaymentTermsDialog *dialog) {
                steps(dialog);
                ran = true;
            });
        QTest::mouseClick(field->manageButton(), Qt::LeftButton);
        ASSERT_TRUE(testsupport::waitUntil([&] { return ran; }));
    }

    static void typeAndAdd(ManagePaymentTermsDialog *dialog, const QString &text)
    {
        // Text of a refused term stays in the input, so it is cleared first; otherwise the next
        // keys would be added to it.
        QLineEdit *edit = dialog->findChild<ui::TextField *>(u"newPaymentTerm"_s)->lineEdit();
        edit->clear();
        QTest::keyClicks(edit, text);
        QTest::mouseClick(dialog->findChild<ui::Button *>(u"addPaymentTerm"_s), Qt::LeftButton);
    }

    QString companyPath;
};

TEST_F(PaymentTerms, AStoredTermTheCompanyDroppedStaysChosenAndNoneIsOffered)
{
    storeTerms({ u"NET 30"_s, u"COD"_s });
    PaymentTermsField *field = showField(u"NET 90"_s);
    // Four entries are "None", the two company terms and the account's own NET 90, which the
    // company does not list.
    ASSERT_TRUE(testsupport::waitUntil([&] { return choicesOf(field).size() == 4; }));
    EXPECT_EQ(choicesOf(field), QStringList({ u"None"_s, u"NET 30"_s, u"COD"_s, u"NET 90"_s }));
    EXPECT_EQ(field->selector()->displayText(), u"NET 90"_s);
    EXPECT_EQ(field->term(), u"NET 90"_s);
}

TEST_F(PaymentTerms, TheDialogAddsReordersAndRemovesOnACopyThatOnlySaveStores)
{
    storeTerms({ u"NET 30"_s, u"COD"_s });
    PaymentTermsField *field = showField(u"COD"_s);
    ASSERT_NO_FATAL_FAILURE(inDialog(field, [](ManagePaymentTermsDialog *dialog) {
        typeAndAdd(dialog, u"net 60"_s);
        // COD is already listed, so this adds nothing and leaves the text in the input, where it
        // reads in capitals. The dialog's list therefore grows by NET 60 alone.
        typeAndAdd(dialog, u"cod"_s);
        EXPECT_EQ(dialog->findChild<ui::TextField *>(u"newPaymentTerm"_s)->text(), u"COD"_s);
        EXPECT_EQ(dialog->terms(), QStringList({ u"NET 30"_s, u"COD"_s, u"NET 60"_s }));
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"paymentTermsCancel"_s), Qt::LeftButton);
    }));
    // The dialog held three terms when it was cancelled, yet the backend still has the original
    // two.
    EXPECT_EQ(storedTerms(), QStringList({ u"NET 30"_s, u"COD"_s }));

    ASSERT_NO_FATAL_FAILURE(inDialog(field, [](ManagePaymentTermsDialog *dialog) {
        typeAndAdd(dialog, u"net 60"_s);
        // A drop of the last row on the first, as dragging it there ends.
        dialog->moveTerm(2, 0);
        // The move turned NET 30, COD, NET 60 into NET 60, NET 30, COD, so row 2 is now COD, the
        // account's own term.
        auto *list = dialog->findChild<QListWidget *>(u"paymentTermsList"_s);
        QTest::mouseClick(
            list->itemWidget(list->item(2))->findChild<QAbstractButton *>(u"removePaymentTerm"_s),
            Qt::LeftButton);
        EXPECT_EQ(dialog->terms(), QStringList({ u"NET 60"_s, u"NET 30"_s }));
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"paymentTermsSave"_s), Qt::LeftButton);
    }));
    // The save runs asynchronously, so the backend is polled until the new order arrives.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return storedTerms() == QStringList({ u"NET 60"_s, u"NET 30"_s });
    }));
    // The account keeps its term, now shown as the extra choice.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return choicesOf(field) == QStringList({ u"None"_s, u"NET 60"_s, u"NET 30"_s, u"COD"_s });
    })) << choicesOf(field).join(u", "_s).toStdString();
    EXPECT_EQ(field->term(), u"COD"_s);
}

TEST_F(PaymentTerms, AFailedSaveKeepsTheDialogOpenWithTheEditedList)
{
    storeTerms({ u"NET 30"_s });
    PaymentTermsField *field = showField({});
    QPointer<ManagePaymentTermsDialog> shown;
    ASSERT_NO_FATAL_FAILURE(inDialog(field, [&](ManagePaymentTermsDialog *dialog) {
        // The guarded pointer becomes null if the dialog is deleted, so the wait below fails
        // cleanly instead of touching freed memory.
        shown = dialog;
        typeAndAdd(dialog, u"net 45"_s);
        // The backend goes away after the edit and before the click, so the save is the request
        // that finds nobody to answer.
        backend.reset();
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"paymentTermsSave"_s), Qt::LeftButton);
    }));
    ASSERT_TRUE(testsupport::waitUntil([&] { return shown && !shown->saving(); }));
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->terms(), QStringList({ u"NET 30"_s, u"NET 45"_s }));
    ui::SnackBar *bar = ui::SnackBar::current(shown);
    ASSERT_NE(bar, nullptr);
    // The refusal shows in the one failure text of every write: here, that the backend is out
    // of reach.
    EXPECT_EQ(
        bar->message(), u"The server does not answer. Check that it is running, then try again."_s);
    // The failed save left the dialog open, so the test closes it itself.
    shown->reject();
}

TEST_F(PaymentTerms, OnlyMembersWhoMayStoreThePricingSettingsAreOfferedToManageThem)
{
    EXPECT_TRUE(showField({})->manageButton()->isVisible());
    // Fay is a salesperson: the backend refuses her the company's pricing settings.
    testsupport::awaitTask(container.read(apiClientProvider)
                               ->post(companyPath + u"/team/create-with-user"_s,
                                   Json { { "name", "Fay" }, { "email", "fay@shop.com" },
                                       { "password", "fay-secret-1" }, { "role", "sales" },
                                       { "facility_ids", Json::array() } }));
    // The login replaces the owner in the shared container, so the write below goes out with the
    // salesperson's rights.
    ASSERT_TRUE(testsupport::awaitTask(
        container.notifier(authProvider)->login(u"fay@shop.com"_s, u"fay-secret-1"_s)));
    // Zero stands both for no failure and for a failure without a response, so neither can pass
    // for the expected 403.
    int refusal = 0;
    try {
        storeTerms({ u"NET 10"_s });
    } catch (const http::Failure &failure) {
        refusal = failure.response() ? failure.response()->statusCode : 0;
    }
    EXPECT_EQ(refusal, 403);
    // The field is built anew for the new user; the one made for the owner goes with its window.
    PaymentTermsField *field = showField({});
    EXPECT_FALSE(field->manageButton()->isVisible());
}

} // namespace paymenttermstest
