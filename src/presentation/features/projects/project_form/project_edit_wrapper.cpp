/*
 * Watches one project's record and, when asked for the form, builds it from the loaded project.
 */
#include "presentation/features/projects/project_form/project_edit_wrapper.h"

#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/features/projects/project_form/project_form_screen.h"

#include "state/container.h"

ProjectEditWrapper::ProjectEditWrapper(
    state::Scope &scope, const QString &id, router::RouteState route, QWidget *parent)
    : EditWrapperPage(
        texts::editProject, ErrorSlot::message, kRecordIconSize, std::move(route), parent)
    , _scope(scope)
    , _id(id)
{
    watchRecord(scope, projectDetailProvider(id));
}

QWidget *ProjectEditWrapper::buildForm()
{
    // Reads the same provider that the constructor watches, so both must be keyed by the same id.
    const auto loaded = _scope.read(projectDetailProvider(_id));
    return new ProjectFormScreen(_scope, { .project = loaded.valueOrNull() }, this);
}
