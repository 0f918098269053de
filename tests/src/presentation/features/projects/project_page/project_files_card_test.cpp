/*
 * Shows the project files card over three results of the inventory read (an empty list, two
 * groups, a refusal) and checks whether the inventory's widget exists. Each case overrides the
 * provider in its own container before the card is built. The one window is shared by the cases,
 * so each empties it for the next.
 */
#include "presentation/features/projects/project_page/files_card/project_files_card.h"

#include "core/errors/app_exception.h"
#include "l10n/localization_scope.h"
#include "presentation/common/files/project_files_provider.h"

#include "state/container.h"
#include "support/wait.h"

#include <QAbstractButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace projectfilescardtest {

class FilesCard : public testing::Test {
protected:
    void show(QWidget *content)
    {
        (new QVBoxLayout(&window))->addWidget(content);
        window.resize(800, 600);
        window.show();
    }

    QWidget window;
    LocalizationScope scope { &window, QLocale(QLocale::English) };
};

QCoro::Task<QList<InventoryGroup>> refusedInventory(state::Ref &)
{
    // The co_return after the throw is never reached, but it makes this function a coroutine, so
    // the exception arrives through the task and not at the call.
    throw ForbiddenException(u"No access"_s);
    co_return {};
}

// The inventory's tab stands only once its groups are read and there are some, over one scope
// per group.
TEST_F(FilesCard, OffersTheInventoryOnlyWhenThereAreSome)
{
    const QList<InventoryGroup> two { { .filesCount = 2, .id = u"g1"_s, .title = u"Doors"_s },
        { .filesCount = 1, .id = u"g2"_s, .title = u"Hinges"_s } };
    const struct {
        const char *name;
        std::optional<QList<InventoryGroup>> groups; // none: the read is refused
        bool inventory;
    } cases[] = {
        { "none", QList<InventoryGroup> {}, false },
        { "two groups", two, true },
        { "refused inventory", std::nullopt, false },
    };
    for (const auto &c : cases) {
        state::Container container;
        if (c.groups)
            container.overrideWithValue(projectInventoryFilesProvider(u"p1"_s), *c.groups);
        else
            container.overrideWith(projectInventoryFilesProvider(u"p1"_s), refusedInventory);
        auto *card = new ProjectFilesCard(container, u"p1"_s, u"Files"_s);
        show(card);
        const QString inventoryName = u"project-inventory-files-g1-g2"_s;
        EXPECT_TRUE(testsupport::waitUntil([&] {
            return (card->findChild<QWidget *>(inventoryName) != nullptr) == c.inventory;
        })) << c.name;
        // Absence is true from the start, so without an inventory the wait above can end at once;
        // running the queued work before the second look catches a tab that comes late.
        testsupport::runQueuedWork();
        EXPECT_EQ(card->findChild<QWidget *>(inventoryName) != nullptr, c.inventory) << c.name;
        // A widget holds one layout at a time and show() installs a new one. Deleting a layout
        // leaves its widgets alive, so the card goes separately, while its container still exists.
        delete window.layout();
        delete card;
    }
}

} // namespace projectfilescardtest
