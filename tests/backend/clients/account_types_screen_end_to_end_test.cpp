/*
 * Works the account types page with mouse clicks, against a backend that the tests can also
 * question, stop or use under a lesser role. Changes go from a click through a dialog or switch to
 * the backend and come back as changed rows, so the tests wait for the visible result before the
 * next step. Dialog answers have to be arranged before the click that opens the dialog. A second
 * fixture covers the page when its data is refused.
 */
#include "live_client.h"
#include "render_each_look.h"

#include "core/providers/http_client_provider.h"
#include "l10n/localization_scope.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/dialogs/text_prompt_dialog.h"
#include "presentation/features/clients/accounts/account_types_notifier.h"
#include "presentation/features/clients/accounts/account_types_screen.h"

#include "support/wait.h"
#include "support/when_shown.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/buttons/switch.h"
#include "ui/snack_bar.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testsupport::waitUntil;

// The account types page over the application's own client against the stand-in, with the mouse.
namespace accounttypesscreenendtoend {

using backendtest::Json;

class AccountTypesScreenEndToEnd : public backendtest::LiveClientTest {
protected:
    AccountTypesScreenEndToEnd()
    {
        container.overrideWithValue(apiClientProvider, apiClient());
        container.overrideWithValue(httpClientProvider, live);
        window.resize(900, 700);
        screen = new AccountTypesScreen(container, &window);
        (new QVBoxLayout(&window))->addWidget(screen);
        window.show();
    }

    template <typename T> T *find(const QString &name)
    {
        T *found = screen->findChild<T *>(name);
        return found && found->isVisible() ? found : nullptr;
    }

    // Null while the row is missing or hidden, so callers that poll check it before they look
    // inside.
    QWidget *custom(const QString &slug) { return find<QWidget>(u"accountTypeCustom_"_s + slug); }

    // Only arranges the answer: the callback runs when the prompt shows, after this has returned,
    // which is why the text is captured by value. Call it once before each click that opens a
    // prompt.
    static void answerPrompt(const QString &text)
    {
        testsupport::whenShown<TextPromptDialog>([text](TextPromptDialog *dialog) {
            dialog->setText(text);
            QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
        });
    }

    // Reads the backend directly, past anything the page may have kept.
    Json stored() { return backend.get(u"/account-types"_s, ownerToken).data(); }

    QWidget window;
    LocalizationScope language { &window, QLocale(QLocale::English, QLocale::UnitedStates) };
    AccountTypesScreen *screen = nullptr;
};

TEST_F(
    AccountTypesScreenEndToEnd, ACustomTypeIsAddedRenamedSwitchedOffAndKeptThroughADeleteCancelled)
{
    ASSERT_TRUE(waitUntil([&] { return find<QLabel>(u"accountTypesCreateFirst"_s) != nullptr; }));
    EXPECT_NE(find<QWidget>(u"accountTypeBuiltIn_builder"_s), nullptr);

    // The blank answer must add nothing. The final count of one custom type would be two if it had
    // been stored.
    answerPrompt(u"   "_s);
    QTest::mouseClick(find<QAbstractButton>(u"accountTypesAdd"_s), Qt::LeftButton);
    answerPrompt(u"Reseller"_s);
    QTest::mouseClick(find<QAbstractButton>(u"accountTypesAdd"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return find<QWidget>(u"accountTypesCustom"_s) != nullptr; }));
    // No name is asked for, as the slug is not known yet. Only direct children are searched, so
    // the result is the row itself and not a widget inside it.
    QWidget *row = screen->findChild<QWidget *>(u"accountTypesCustom"_s)
                       ->findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(row, nullptr);
    // The slug is what follows the prefix: a row named "accountTypeCustom_abc" gives "abc". It is
    // read once and still finds the row after the renames, so a new name must not change the slug.
    const QString slug = row->objectName().mid(QStringLiteral("accountTypeCustom_").size());

    // Saving the name it already has must do no harm; the real rename follows straight after.
    answerPrompt(u"Reseller"_s);
    QTest::mouseClick(
        custom(slug)->findChild<ui::IconButton *>(u"accountTypeRename"_s), Qt::LeftButton);
    answerPrompt(u"Interior Designer"_s);
    QTest::mouseClick(
        custom(slug)->findChild<ui::IconButton *>(u"accountTypeRename"_s), Qt::LeftButton);
    // The row is looked up again at each poll, so that no pointer is kept to a row the page may
    // have replaced in the meantime.
    ASSERT_TRUE(waitUntil([&] {
        return custom(slug)
            && custom(slug)->findChild<QLabel *>(u"accountTypeTitle"_s)->text()
            == u"Interior Designer"_s;
    }));

    QTest::mouseClick(
        custom(slug)->findChild<ui::Switch *>(u"accountTypeActive"_s), Qt::LeftButton);
    // A struck-out title is how the page shows a type that is switched off, and it is waited for
    // before the switch itself is checked.
    ASSERT_TRUE(waitUntil([&] {
        return custom(slug)
            && custom(slug)->findChild<QLabel *>(u"accountTypeTitle"_s)->font().strikeOut();
    }));
    EXPECT_FALSE(custom(slug)->findChild<ui::Switch *>(u"accountTypeActive"_s)->isChecked());

    testsupport::whenShown<ConfirmationDialogView>([](ConfirmationDialogView *dialog) {
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"confirmationCancel"_s), Qt::LeftButton);
    });
    QTest::mouseClick(
        custom(slug)->findChild<ui::IconButton *>(u"accountTypeDelete"_s), Qt::LeftButton);
    // Built-in types share the list, so they are left out of the count. A type without the
    // is_builtin member counts as custom.
    int customCount = 0;
    for (const Json &type : stored())
        customCount += type.value("is_builtin", false) ? 0 : 1;
    EXPECT_EQ(customCount, 1);
}

TEST_F(AccountTypesScreenEndToEnd, ASwitchWhoseChangeFailedKeepsShowingTheStoredValue)
{
    ASSERT_TRUE(waitUntil([&] { return find<QLabel>(u"accountTypesCreateFirst"_s) != nullptr; }));
    // Added through the notifier and waited for, since the dialogs are not what is tested here.
    testsupport::awaitTask(container.notifier(accountTypesProvider)->create(u"Reseller"_s));
    ui::Switch *active = nullptr;
    // The assignment inside the condition keeps the switch that ended the wait for use below.
    ASSERT_TRUE(waitUntil([&] { return (active = find<ui::Switch>(u"accountTypeActive"_s)); }));
    ASSERT_TRUE(active->isChecked());
    // With the backend gone, the change behind the next click cannot be stored. The snack bar
    // marks the point where the failure has reached the page.
    backend.stop();
    QTest::mouseClick(active, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return ui::SnackBar::current(&window) != nullptr; }));
    // Looked up again, because the row may have been rebuilt after the failure. It must show on,
    // the value last stored.
    active = find<ui::Switch>(u"accountTypeActive"_s);
    ASSERT_TRUE(active);
    EXPECT_TRUE(active->isChecked());
}

TEST_F(AccountTypesScreenEndToEnd, TheBuiltInAndCustomTypesReadInEachLanguage)
{
    ASSERT_TRUE(waitUntil([&] { return find<QLabel>(u"accountTypesCreateFirst"_s) != nullptr; }));
    // One custom type is stored before the loop, so each language shows both kinds of row.
    testsupport::awaitTask(container.notifier(accountTypesProvider)->create(u"Reseller"_s));
    for (const QLocale &locale : backendtest::shippedLanguages()) {
        SCOPED_TRACE(locale.name().toStdString());
        language.setLocale(locale);
        delete screen;
        screen = new AccountTypesScreen(container, &window);
        window.layout()->addWidget(screen);
        ASSERT_TRUE(waitUntil([&] { return find<QWidget>(u"accountTypesCustom"_s) != nullptr; }));
        backendtest::renderBothThemes(window, u"account_types_"_s + locale.name());
    }
}

// The page over the session of an installer, whose role may not see the company's clients.
class AccountTypesRefused : public backendtest::LiveClientTest {
protected:
    // The session is switched to a member with the "fabricator" role before any page exists; the
    // test builds the page itself, so that its first load is already made under that role.
    AccountTypesRefused()
    {
        container.overrideWithValue(apiClientProvider, apiClient());
        container.overrideWithValue(httpClientProvider, live);
        startSession(backend.memberOf(ownerToken, u"ivo@shop.test"_s, u"fabricator"_s));
        window.resize(900, 700);
        (void)new QVBoxLayout(&window);
    }

    QWidget window;
    LocalizationScope language { &window, QLocale(QLocale::English, QLocale::UnitedStates) };
};

// The stand-in refuses him the types: the page says why, with no "Try again" that could not
// succeed.
TEST_F(AccountTypesRefused, SaysWhyWithoutATryAgain)
{
    auto *screen = new AccountTypesScreen(container);
    // The page was made without a parent; adding it to the layout hands it to the window, which
    // deletes it.
    window.layout()->addWidget(screen);
    window.show();
    QWidget *error = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        error = screen->findChild<QWidget *>(u"accountTypesError"_s);
        return error && error->isVisible();
    }));
    EXPECT_FALSE(error->findChild<QLabel *>(u"errorStateTitle"_s)->text().isEmpty());
    // The search finds hidden children too, so null means that the button was not created at all.
    EXPECT_EQ(error->findChild<QAbstractButton *>(u"errorStateRetry"_s), nullptr);
}

} // namespace accounttypesscreenendtoend
