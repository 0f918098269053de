// The pending changes' list builds its cards as they come near the view: a card built on
// scrolling takes the busy state the list has then and acts on its own change.
#include "presentation/features/integrations/quickbooks/pending/pending_change_card.h"
#include "presentation/features/integrations/quickbooks/pending/pending_changes_list.h"

#include "support/wait.h"

#include "ui/buttons/button.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace pendingchangeslisttest {

using testsupport::waitUntil;

// Phone numbers changed on the QuickBooks side for forty of the shop's customers.
QList<QuickBooksPendingChange> customerPhones()
{
    QList<QuickBooksPendingChange> changes;
    for (int i = 1; i <= 40; ++i)
        changes.append(QuickBooksPendingChange::fromJson(nlohmann::ordered_json {
            { "id", "pc" + std::to_string(i) }, { "qb_entity_type", "customer" },
            { "qb_entity_id", std::to_string(700 + i) }, { "operation", "update" },
            { "summary",
                "Maple Street Kitchens " + std::to_string(i) + ": phone (555) 201-"
                    + std::to_string(1000 + i) + " → (555) 201-" + std::to_string(2000 + i) },
            { "created_at", "2026-03-05T14:30:00Z" } }));
    return changes;
}

ui::Button *approveOf(const PendingChangesList &list, const char *id)
{
    auto *card = list.findChild<PendingChangeCard *>(u"pendingChange_"_s + QString::fromLatin1(id));
    return card ? card->findChild<ui::Button *>(u"pendingChangeApprove"_s) : nullptr;
}

TEST(PendingChangesList, ACardBuiltOnScrollingIsAsBusyAsTheListAndApprovesItsOwnChange)
{
    PendingChangesList list(
        AppLocalizations(QLocale(QLocale::English)), customerPhones(), u"America/Chicago"_s, false);
    list.resize(600, 500);
    list.show();
    ASSERT_TRUE(waitUntil([&] { return approveOf(list, "pc1") != nullptr; }));
    EXPECT_EQ(approveOf(list, "pc40"), nullptr);

    list.setBusy(true);
    list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum());
    ASSERT_TRUE(waitUntil([&] { return approveOf(list, "pc40") != nullptr; }));
    ui::Button *last = approveOf(list, "pc40");
    EXPECT_FALSE(last->isEnabled());

    list.setBusy(false);
    ASSERT_TRUE(last->isEnabled());
    QSignalSpy approved(&list, &PendingChangesList::approveRequested);
    QTest::mouseClick(last, Qt::LeftButton, {}, last->rect().center());
    ASSERT_EQ(approved.size(), 1);
    EXPECT_EQ(approved.at(0).at(0).toString(), u"pc40"_s);
}

} // namespace pendingchangeslisttest
