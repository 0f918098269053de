#include "presentation/features/clients/client_page/expandable_project_card.h"

#include "data/models/projects/project.h"

#include "state/container.h"
#include "support/wait.h"
#include "support/when_shown.h"
#include "ui/popup_menu.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace expandableprojectcardtest {

// The client's projects load again while a card's menu is open: the card goes, the menu closes
// on its own, and the delete action of the card that went is not run.
TEST(ExpandableProjectCard, ACardThatGoesWhileItsMenuIsOpenLeavesTheMenuWhole)
{
    state::Container container;
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    Project project;
    project.id = u"7"_s;
    bool deleted = false;
    QPointer<ExpandableProjectCard> card(
        new ExpandableProjectCard(container, project, {}, [&deleted] { deleted = true; }));
    column->addWidget(card);
    window.show();
    ASSERT_TRUE(testsupport::waitUntil([&] { return card->isVisible(); }));

    bool shown = false;
    testsupport::whenShown<ui::PopupMenu>([&](ui::PopupMenu *menu) {
        shown = true;
        delete card.data();
        menu->close();
    });
    QWidget *summary = card->findChild<QWidget *>(u"clientProjectSummary"_s);
    QContextMenuEvent press(
        QContextMenuEvent::Mouse, QPoint(4, 4), summary->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(summary, &press);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(card.isNull());
    EXPECT_FALSE(deleted);
}

} // namespace expandableprojectcardtest
