#include "presentation/common/projects/first_kitchen.h"

#include "core/navigation/router_of.h"
#include "data/models/projects/project_type.h"
#include "data/repositories/projects/crm_repository.h"
#include "data/repositories/projects/crm_repository_provider.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/layout/kitchen_card_figures.h"

#include "router/router.h"

#include <QPointer>

using namespace Qt::StringLiterals;

const ProjectType *kitchenProjectType(const QList<ProjectType> &types)
{
    for (const ProjectType &type : types) {
        if (type.name.trimmed().toLower() == u"kitchen")
            return &type;
    }
    return nullptr;
}

QCoro::Task<QString> createFirstKitchenProject(CrmRepository &repository)
{
    const QList<ProjectType> types = co_await repository.getProjectTypes();
    NewProject project;
    if (const ProjectType *kitchen = kitchenProjectType(types))
        project.fields.projectTypeIds = { kitchen->id };
    else
        project.fields.customTypeName = u"Kitchen"_s;
    const Project created = co_await repository.createProject(std::move(project));
    co_return created.id;
}

QCoro::Task<> openFirstKitchen(QWidget *caller, state::Scope &scope)
{
    const QPointer<QWidget> self(caller);
    const std::shared_ptr<CrmRepository> repository = scope.read(crmRepositoryProvider);
    QString projectId;
    try {
        projectId = co_await createFirstKitchenProject(*repository);
    } catch (...) {
        if (self)
            SnackBarHelper::showApiError(self, std::current_exception());
        co_return;
    }
    // The board and the project lists follow the create's change notice.
    if (!self)
        co_return;
    const QPointer<router::Router> router = routerOf(self);
    if (!router)
        co_return;
    co_await router->push(kitchencard::editorLocation(projectId));
}
