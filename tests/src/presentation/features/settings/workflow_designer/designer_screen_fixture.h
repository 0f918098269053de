/*
 * Opens the workflow designer at its route and gives tests two views of it: the stages as the
 * backend holds them and the widgets on screen. The backend lookups send a new request on each
 * call, so a test can set what was saved against what is shown. The click helpers wait for their
 * target before they press it, and a selection counts as done only once the screen's selected id
 * matches and the detail panel exists.
 */
#pragma once

#include "../settings_screen_fixture.h"

#include "core/route_ids/workspace_route_ids.h"

#include "presentation/features/settings/workflow_designer/designer/stage_detail_panel.h"
#include "presentation/features/settings/workflow_designer/kanban_workflow_designer_screen.h"

#include "support/wait.h"
#include "support/when_shown.h"

#include "ui/popup_menu.h"

#include <QTest>

namespace workflowdesignertest {

using namespace Qt::StringLiterals;
using settingstest::Json;
using testsupport::waitUntil;

/// The workflow designer shown through the application's route table over Ana's shop on the
/// backend stand-in, with the stages as the stand-in answers them and the clicks on its parts.
class WorkflowDesignerTest : public settingstest::SettingsScreenTest {
protected:
    KanbanWorkflowDesignerScreen *openDesigner(
        QSize size = QSize(1280, 900), const QLocale &locale = QLocale(QLocale::English))
    {
        open(routeids::workflowDesigner.path.toString(), locale, size);
        return find<KanbanWorkflowDesignerScreen>("kanbanWorkflowDesignerScreen");
    }

    Json stages()
    {
        return testsupport::awaitTask(container.read(apiClientProvider)->get(u"/kanban-stages"_s))
            .data["data"];
    }

    Json stageOf(const std::string &slug)
    {
        for (const Json &stage : stages()) {
            if (stage["slug"] == slug)
                return stage;
        }
        // A slug the backend does not list gives a JSON null, which idOf turns into an empty
        // string; tests read that as the stage being gone.
        return nullptr;
    }

    QString idOf(const std::string &slug)
    {
        const Json stage = stageOf(slug);
        return stage.is_null() ? QString() : QString::fromStdString(stage["id"].get<std::string>());
    }

    StageDetailPanel *panel() const
    {
        return window->findChild<StageDetailPanel *>(u"stageDetailPanel"_s);
    }

    void click(QWidget *root, const QString &name)
    {
        QWidget *target = nullptr;
        // The lookup runs again on each try, so a widget rebuilt during the wait is pressed in its
        // latest form.
        ASSERT_TRUE(waitUntil([&] {
            target = root->findChild<QWidget *>(name);
            return target && target->isVisible() && target->isEnabled();
        })) << name.toStdString();
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    }

    void chooseInMenu(const QString &value)
    {
        // Armed before the click that opens the menu. The entry is matched by its action's data,
        // not its text, so the choice works in any language.
        testsupport::whenShown<ui::PopupMenu>([value](ui::PopupMenu *menu) {
            for (QAction *action : menu->actions()) {
                if (action->data().toString() == value)
                    menu->setActiveAction(action);
            }
            QTest::keyClick(menu, Qt::Key_Return);
        });
        click(window, u"workflowDesignerMore"_s);
    }

    // Selects a stage on the flow and waits for its panel; a tap on the selected one would
    // close it.
    void selectOnFlow(const QString &stageId)
    {
        auto *shown = window->findChild<KanbanWorkflowDesignerScreen *>();
        if (!shown || shown->selectedStageId() != stageId)
            click(window, u"stageNode_"_s + stageId);
        ASSERT_TRUE(waitUntil([this, stageId] {
            auto *designer = window->findChild<KanbanWorkflowDesignerScreen *>();
            return designer && designer->selectedStageId() == stageId && panel();
        }));
    }
};

} // namespace workflowdesignertest
