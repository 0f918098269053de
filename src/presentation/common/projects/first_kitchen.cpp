/*
 * Looks up a company's kitchen type by name, and creates a first kitchen project before opening
 * its layout editor through the router of the calling widget.
 */
#include "presentation/common/projects/first_kitchen.h"

#include "core/navigation/router_of.h"
#include "data/models/projects/project_type.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/layout/kitchen_card_figures.h"
#include "presentation/common/projects/projects_notifier.h"

#include "router/router.h"

#include <QPointer>

using namespace Qt::StringLiterals;

// The result points into `types`, so it must not outlive that list or a change to it.
const ProjectType *kitchenProjectType(const QList<ProjectType> &types)
{
    for (const ProjectType &type : types) {
        if (type.name.trimmed().toLower() == u"kitchen")
            return &type;
    }
    return nullptr;
}

QCoro::Task<> openFirstKitchen(QWidget *caller, state::Scope &scope)
{
    // The widget may be destroyed while the creation is awaited; the guarded pointer is then null
    // and nothing is opened.
    const QPointer<QWidget> self(caller);
    const std::optional<QString> projectId
        = co_await awaitAction(self.data(), createFirstKitchenProject(scope));
    // The board and the project lists follow the create's change notice.
    if (!projectId || !self)
        co_return;
    const QPointer<router::Router> router = routerOf(self);
    if (!router)
        co_return;
    co_await router->push(kitchencard::editorLocation(*projectId));
}
