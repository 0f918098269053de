/*
 * Drives a real checklist card with mouse clicks against a running backend, then checks both the
 * visible widgets and what the backend stored. Both tests begin with open(), which builds the
 * card, waits for the company settings, signs in and has the checklist read again. Answers arrive
 * through the event loop, so the tests poll with waitUntil instead of checking straight after a
 * click. find() looks at the card as a user would see it, while stored() asks the backend
 * directly, past the card and its providers.
 */
#include "live_client.h"

#include "core/providers/dio_provider.h"
#include "l10n/localization_scope.h"
#include "presentation/common/checklist/project_checklist_card.h"
#include "presentation/common/checklist/project_checklist_provider.h"
#include "presentation/common/settings/company_settings_holders.h"
#include "presentation/common/widgets/dialogs/text_prompt_dialog.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/common/widgets/status/error_state.h"

#include "support/wait.h"
#include "support/when_shown.h"

#include "state/container.h"
#include "ui/button.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testsupport::waitUntil;

// The checklist card over the application's own client against the stand-in, with the mouse.
namespace checklistcardendtoend {

using backendtest::Json;

class ChecklistCardEndToEnd : public backendtest::LiveClientTest {
protected:
    ChecklistCardEndToEnd()
    {
        // Both overrides stand before open() builds the card, so the card's first read already
        // goes through the live client.
        container.overrideWithValue(apiClientProvider, apiClient());
        container.overrideWithValue(dioProvider, live);
        project = QString::fromStdString(
            backend.json("POST", u"/projects"_s, Json { { "title", "Oak kitchen" } }, ownerToken)
                .data()["id"]
                .get<std::string>());
    }

    void open()
    {
        window.resize(700, 600);
        card = new ProjectChecklistCard(container, project, &window);
        (new QVBoxLayout(&window))->addWidget(card);
        window.show();
        // The card reads the company's settings; the sign-in state that reading starts drops the
        // token of this container, so the test signs in after it.
        EXPECT_TRUE(
            waitUntil([&] { return !container.read(jobWorkflowSettingsProvider).isLoading(); }));
        signIn(ownerToken);
        // Whatever was read of the checklist before the sign-in is discarded, so that the next
        // read carries the owner's token.
        container.invalidate(projectChecklistProvider(project));
    }

    // Gives null for a hidden widget as well as a missing one. Visibility depends on the parents
    // too, so nothing is found before open() has shown the window.
    template <typename T> T *find(const QString &name)
    {
        T *found = card->findChild<T *>(name);
        return found && found->isVisible() ? found : nullptr;
    }

    Json stored()
    {
        return backend.get(u"/projects/"_s + project + u"/checklist"_s, ownerToken).data();
    }

    QString project;
    QWidget window;
    LocalizationScope language { &window, QLocale(QLocale::English, QLocale::UnitedStates) };
    // Owned by window as its child; null until open() has run, so find() must not be called
    // earlier.
    ProjectChecklistCard *card = nullptr;
};

TEST_F(ChecklistCardEndToEnd, CreatedThenAnItemIsAddedAndTickedAndKeptOnReload)
{
    open();
    ASSERT_TRUE(waitUntil([&] { return find<EmptyState>(u"projectChecklistEmpty"_s) != nullptr; }));
    QAbstractButton *create = nullptr;
    for (auto *button :
        find<EmptyState>(u"projectChecklistEmpty"_s)->findChildren<QAbstractButton *>())
        create = button;
    ASSERT_NE(create, nullptr);
    QTest::mouseClick(create, Qt::LeftButton);
    ASSERT_TRUE(
        waitUntil([&] { return find<ui::Button>(u"projectChecklistAddItem"_s) != nullptr; }));

    // Registered before the click that opens the dialog, since a modal dialog would not let that
    // click return until it is closed.
    testsupport::whenShown<TextPromptDialog>([](TextPromptDialog *dialog) {
        dialog->setText(u"Template approved"_s);
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"textPromptConfirm"_s), Qt::LeftButton);
    });
    QTest::mouseClick(find<ui::Button>(u"projectChecklistAddItem"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return stored()["custom_items"].size() == 1; }));
    // The row is named after the id the backend gave, so it can be looked up only once the item is
    // stored.
    const QString row = u"checklistItem_"_s
        + QString::fromStdString(stored()["custom_items"][0]["id"].get<std::string>());
    ASSERT_TRUE(waitUntil([&] { return find<QWidget>(row) != nullptr; }));
    QTest::mouseClick(find<QWidget>(row)->findChild<QCheckBox *>(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return stored()["custom_items"][0]["completed"] == true; }));

    container.invalidate(projectChecklistProvider(project));
    ASSERT_TRUE(waitUntil([&] {
        // Looked up again on each round, because a reload may replace the row's widgets or leave
        // none for a while.
        QWidget *shown = find<QWidget>(row);
        return shown && shown->findChild<QCheckBox *>()->isChecked();
    }));
    // One item of one is ticked, which makes 100%.
    EXPECT_EQ(find<QLabel>(u"projectChecklistCompletion"_s)->text(), u"100%"_s);
}

TEST_F(ChecklistCardEndToEnd, AnUnreachableChecklistShowsTheErrorAndNeverTheCreateOffer)
{
    open();
    // Waiting for the empty state first proves that the later null is a change, not a card that
    // had yet to load.
    ASSERT_TRUE(waitUntil([&] { return find<EmptyState>(u"projectChecklistEmpty"_s) != nullptr; }));
    backend.stop();
    container.invalidate(projectChecklistProvider(project));
    ASSERT_TRUE(waitUntil([&] { return find<ErrorState>(u"projectChecklistError"_s) != nullptr; }));
    EXPECT_EQ(find<EmptyState>(u"projectChecklistEmpty"_s), nullptr);
}

} // namespace checklistcardendtoend
