#include "core/network/api_client.h"
#include "core/providers/dio_provider.h"
#include "presentation/common/clients/client_duplicate_check.h"
#include "presentation/common/clients/quick_client_create_dialog.h"
#include "presentation/features/crm/screens/client_form/client_form_screen.h"

#include "../../../auth/screens/auth_screen_fixture.h"

#include "http/response.h"
#include "ui/text_field.h"

#include <QApplication>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace clientformtest {

using authtest::Json;

using Answer = std::optional<std::optional<Client>>;

// Answer has two layers: the outer optional stays empty while the dialog is open, and the inner
// one holds what the dialog returned, which may be no client. The test can thus tell waiting from
// a cancelled dialog. context, scope and answer must outlive the coroutine, which writes through
// answer after it resumes.
QCoro::Task<> showQuickCreate(
    QWidget *context, state::Container *scope, QString query, Answer *answer)
{
    QuickClientCreateArgs args { .query = std::move(query) };
    auto dialog = QuickClientCreateDialog::show(context, *scope, std::move(args));
    *answer = co_await std::move(dialog);
}

/// The client screens against the backend stand-in, signed in as the owner of a company.
class ClientScreens : public authtest::AuthScreenTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        // A fatal assertion leaves only the function it is in, so this wrapper is needed to stop
        // SetUp when signing in fails.
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
    }

    Json post(const QString &path, const Json &body)
    {
        return testsupport::awaitTask(container.read(apiClientProvider)->post(path, body))
            .data["data"];
    }

    Json clients()
    {
        return testsupport::awaitTask(container.read(apiClientProvider)->get(u"/clients"_s))
            .data["data"];
    }

    // Accepts ids sent as numbers or as strings: dump() gives 7 for one and \"7\" with quotes for
    // the other, and dropping the quotes makes both the text 7.
    static QString idText(const Json &record)
    {
        return QString::fromStdString(record["id"].dump()).remove(u'"');
    }

    void type(const char *field, const QString &text)
    {
        QLineEdit *edit = find<ui::TextField>(field)->lineEdit();
        ASSERT_NE(edit, nullptr) << field;
        // The click gives the field focus as a user would, and the keys then arrive one by one, so
        // each triggers the form's own change handling.
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClicks(edit, text);
    }

    // A widget that was never built and one that is hidden both count as not shown.
    bool shows(const char *name) const
    {
        auto *widget = window->findChild<QWidget *>(QString::fromLatin1(name));
        return widget && widget->isVisible();
    }

    void clickSave()
    {
        QAbstractButton *save = nullptr;
        // More than one button can carry this name, and a disabled one would ignore the click, so
        // the wait lasts until one is both visible and enabled.
        ASSERT_TRUE(testsupport::waitUntil([&] {
            for (auto *button : window->findChildren<QAbstractButton *>(u"saveButton"_s))
                if (button->isVisible() && button->isEnabled())
                    save = button;
            return save != nullptr;
        }));
        QTest::mouseClick(save, Qt::LeftButton);
    }

    /// The visible button of that name anywhere on screen, dialogs included.
    QAbstractButton *visibleButton(const QString &name) const
    {
        // Dialogs can be windows of their own, out of reach of a search under the main window
        // alone.
        for (QWidget *top : QApplication::topLevelWidgets())
            for (auto *button : top->findChildren<QAbstractButton *>(name))
                if (button->isVisible())
                    return button;
        return nullptr;
    }
};

TEST_F(ClientScreens, ANewClientIsCreatedAndItsPageOpensFromTheChoices)
{
    open(u"/clients/create"_s);
    type("clientName", u"Blue Oak Kitchens"_s);
    type("clientEmail", u"blue@oak.io"_s);
    clickSave();

    QAbstractButton *detail = nullptr;
    // The assignment inside the condition keeps the button found for the click further down.
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return (detail = visibleButton(u"afterCreateDetail"_s)); }));
    const Json stored = clients();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]["name"], "Blue Oak Kitchens");
    EXPECT_EQ(stored[0]["email"], "blue@oak.io");
    // The type was not entered in the form; a new client is stored as a customer without it.
    EXPECT_EQ(stored[0]["type"], "customer");
    QTest::mouseClick(detail, Qt::LeftButton);
    EXPECT_TRUE(testsupport::waitUntil([&] {
        return location() == u"/clients/detail/"_s + idText(stored[0]);
    })) << location().toStdString();
}

TEST_F(ClientScreens, AnEmptyNameIsRefusedBeforeAnythingIsSent)
{
    open(u"/clients/create"_s);
    type("clientEmail", u"no-at-sign"_s);
    clickSave();
    // The messages are read straight after the click, with no wait, so the form has to validate
    // before it turns to the backend.
    EXPECT_EQ(find<ui::TextField>("clientName")->errorText(), u"Please enter your name"_s);
    EXPECT_EQ(find<ui::TextField>("clientEmail")->errorText(), u"Please enter a valid email"_s);
    EXPECT_TRUE(clients().empty());
}

TEST_F(ClientScreens, ASimilarNameBringsTheDuplicatePanelAfterThePause)
{
    // Typing blue oak must match the first client despite the letter case, while Oakwood stays
    // out; hence the count of 1.
    post(u"/clients"_s, Json { { "name", "Blue Oak Kitchens" }, { "city", "Porto" } });
    post(u"/clients"_s, Json { { "name", "Oakwood" } });
    open(u"/clients/create"_s);
    type("clientName", u"blue oak"_s);
    EXPECT_FALSE(shows("duplicateWarning"));
    // Moving the clock ends the typing pause at once, so the test doesn't have to sit through it.
    clock->moveAhead(2100);
    ASSERT_TRUE(testsupport::waitUntil([&] { return shows("duplicateWarning"); }));
    EXPECT_EQ(find<QLabel>("duplicateCount")->text(), u"1 possible duplicates"_s);

    // The next keystroke takes the panel away until the next pause.
    type("clientName", u" k"_s);
    EXPECT_FALSE(shows("duplicateWarning"));
}

TEST_F(ClientScreens, ATakenEmailOffersToOpenItsClient)
{
    const Json ash = post(u"/clients"_s, Json { { "name", "Ash" }, { "email", "ash@oak.io" } });
    open(u"/clients/create"_s);
    type("clientName", u"Ash Twin"_s);
    type("clientEmail", u"ash@oak.io"_s);
    clickSave();
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return notice() == u"A client with this e-mail exists"_s;
    })) << notice().toStdString();
    // Still only Ash: the refused save has stored no second client.
    EXPECT_EQ(clients().size(), 1u);

    // The snack bar's button is found by its caption, and following it must lead to the existing
    // client, not the one being typed.
    QAbstractButton *open = nullptr;
    for (auto *button : ui::SnackBar::current(window)->findChildren<QAbstractButton *>())
        if (button->text() == u"Open"_s)
            open = button;
    ASSERT_NE(open, nullptr);
    QTest::mouseClick(open, Qt::LeftButton);
    EXPECT_TRUE(testsupport::waitUntil([&] {
        return location() == u"/clients/detail/"_s + idText(ash);
    })) << location().toStdString();
}

TEST_F(ClientScreens, QuickCreatePreselectsTheTypedAccountAndAnswersTheClient)
{
    const Json oak = post(u"/accounts"_s, Json { { "name", "Oak" } });
    post(u"/accounts"_s, Json { { "name", "Oak Builders" } });
    open(u"/clients"_s);
    Answer answer;
    // The spaces around the query and its lower case must not matter: it selects the account Oak
    // exactly, not Oak Builders, which merely starts the same way.
    auto showing = showQuickCreate(window, &container, u" oak "_s, &answer);
    QuickClientCreateDialog *dialog = nullptr;
    // The accounts load after the dialog appears, so the wait covers the preselection too;
    // pressing create earlier could store the client without its account.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        dialog = window->window()->findChild<QuickClientCreateDialog *>();
        return dialog && dialog->accountId() == idText(oak);
    }));
    QTest::mouseClick(visibleButton(u"quickClientCreate"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return answer.has_value(); }));
    // The first check says the dialog has closed, this one that it closed with a client.
    ASSERT_TRUE(answer->has_value());
    EXPECT_EQ((*answer)->name, u"oak"_s);
    EXPECT_EQ((*answer)->accountId, idText(oak));
    EXPECT_EQ(clients().size(), 1u);
}

TEST_F(ClientScreens, QuickCreateStopsOnceForAnExactNameAndCreatesOnTheSecondPress)
{
    // The stored name differs from the query ash inc by its capitals and comma, yet has to count
    // as the same name.
    const QString ash = idText(post(u"/clients"_s, Json { { "name", "Ash, Inc" } }));
    open(u"/clients"_s);
    Answer answer;
    auto showing = showQuickCreate(window, &container, u"ash inc"_s, &answer);
    QuickClientCreateDialog *dialog = nullptr;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return (dialog = window->window()->findChild<QuickClientCreateDialog *>()); }));
    QTest::mouseClick(visibleButton(u"quickClientCreate"_s), Qt::LeftButton);
    // The first press brings up the existing client for selection, its button named after the
    // client's id, instead of creating a twin.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return visibleButton(u"duplicateSelect_"_s + idText(clients()[0])); }));
    EXPECT_FALSE(answer.has_value());
    EXPECT_EQ(clients().size(), 1u);

    // Pressing again with the warning in view counts as consent, so the count goes from 1 to 2.
    QTest::mouseClick(visibleButton(u"quickClientCreate"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return answer.has_value(); }));
    ASSERT_TRUE(answer->has_value());
    EXPECT_EQ(clients().size(), 2u);
}

} // namespace clientformtest
