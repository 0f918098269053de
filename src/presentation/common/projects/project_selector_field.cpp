/*
 * Wraps a searchable dropdown as a project field. The dropdown asks loadItems for rows, which
 * reads a search provider and listens to it so that the sheet refreshes when the answer changes; a
 * pick goes through picked to the label and then to the owner's callback. New args rebuild the
 * inner dropdown, while the label is kept here and so outlives it. An id that comes without a
 * label has its project detail watched until that yields one.
 */
#include "presentation/common/projects/project_selector_field.h"

#include "data/labels/project_labels.h"
#include "l10n/texts/calendar_scheduling.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/pipeline_project_page.h"
#include "l10n/texts/workspace_shell_shared_views.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/projects/project_picker_row.h"
#include "presentation/common/widgets/fields/searchable_dropdown_field.h"

#include "state/widgets.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

ProjectsSearchKey projectsSearchKey(const std::optional<QString> &clientId, const QString &query)
{
    // An empty query becomes an absent search term, while "roof" is passed on as it is.
    return { .clientId = clientId,
        .search = query.isEmpty() ? std::nullopt : std::optional(query) };
}

} // namespace

ProjectSelectorField::ProjectSelectorField(
    state::Scope &scope, const AppLocalizations &l10n, Args args, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _l10n(l10n)
    , _args(std::move(args))
    , _label(_args.projectName)
{
    setObjectName(u"projectSelectorField"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    buildField();
    resolveNameIfNeeded();
}

void ProjectSelectorField::setArgs(Args args)
{
    // Both comparisons have to come before the move below, which overwrites the old args.
    const bool nameChanged = args.projectName != _args.projectName;
    const bool idChanged = args.projectId != _args.projectId;
    _args = std::move(args);
    // An unchanged name leaves the label alone. After a pick the owner may hand back just the new
    // id with the name still unset: the picked label stays, and no lookup is started for it.
    if (nameChanged)
        _label = _args.projectName;
    buildField();
    if (idChanged)
        resolveNameIfNeeded();
}

void ProjectSelectorField::buildField()
{
    if (_field) {
        // The old field may be the one whose callback is running: it goes on the next turn.
        layout()->removeWidget(_field);
        _field->hide();
        _field->deleteLater();
    }
    // The listener and the remembered query go with the old field, so the first load of the new
    // one listens afresh.
    _projects = {};
    _watchedQuery.reset();

    SearchableDropdownField::Options options;
    options.label = _args.label.value_or(texts::projectOptional(_l10n));
    options.hint = texts::selectProject(_l10n);
    options.sheetTitle = texts::selectProject(_l10n);
    options.searchHint = texts::searchProjects(_l10n);
    options.emptyText = texts::noProjectsYet(_l10n);
    options.loadErrorText = texts::errorLoadingProjects(_l10n);
    options.clearLabel = texts::noProject(_l10n);
    options.helperText = _args.helperText.value_or(QString());
    options.prefixIcon = u"folder"_s;
    options.enabled = true;
    options.allowClear = true;
    options.displayText = _label;
    options.isSelected = [this](const QVariant &item) {
        return _args.projectId && item.value<Project>().id == *_args.projectId;
    };
    options.itemBuilder
        = [this](const QVariant &item) { return projectPickerRow(item.value<Project>(), _l10n); };
    options.asyncItems = [this](const QString &query) { return loadItems(query); };
    options.onChanged = [this](const QVariant &item) { picked(item); };

    _field = new SearchableDropdownField(_l10n, std::move(options), this);
    // A closed picker lets go of its searches, so the next opening asks the backend again.
    connect(_field, &SearchableDropdownField::sheetClosed, this, [this] {
        _projects = {};
        _watchedQuery.reset();
    });
    layout()->addWidget(_field);
}

state::AsyncValue<QVariantList> ProjectSelectorField::loadItems(const QString &query)
{
    const auto key = projectsSearchKey(_args.clientId, query);
    // A repeated load with the same query keeps its listener. The client id is not compared here:
    // a new client arrives through setArgs, whose rebuild resets `_watchedQuery`.
    if (_watchedQuery != query) {
        _watchedQuery = query;
        _projects = state::listen(
            _scope, projectsSearchProvider(key), this, [this](const auto &, const auto &) {
                if (_field)
                    _field->refreshSheet();
            });
    }
    return _scope.read(projectsSearchProvider(key))
        .when(
            [](const QList<Project> &projects) {
                QVariantList items;
                for (const Project &project : selectableProjects(projects))
                    items.append(QVariant::fromValue(project));
                return state::AsyncValue<QVariantList>::data(items);
            },
            [](const std::exception_ptr &failure) {
                return state::AsyncValue<QVariantList>::error(failure);
            },
            [] { return state::AsyncValue<QVariantList>::loading(); });
}

void ProjectSelectorField::resolveNameIfNeeded()
{
    // Without an id there is nothing to look up, and with a label nothing is missing. Forgetting
    // the id lets a later call for the same project start a new watch.
    if (!_args.projectId || _label) {
        _detail = {};
        _detailId.reset();
        return;
    }
    if (_detailId == _args.projectId)
        return;
    _detailId = _args.projectId;
    // Only the first answer counts: once a label is remembered later changes are ignored, and
    // a failure leaves the hint.
    _detail = state::watch(_scope, projectDetailProvider(*_args.projectId), this,
        [this](const state::AsyncValue<Project> &project) {
            // The label is tested again because a pick may have set one while the answer was on
            // its way.
            if (!_label && project.hasValue() && !project.hasError())
                setLabel(getDisplayLabel(project.value(), _l10n));
        });
}

void ProjectSelectorField::setLabel(const std::optional<QString> &label)
{
    _label = label;
    if (_field)
        _field->setDisplayText(label);
}

void ProjectSelectorField::picked(const QVariant &item)
{
    // An invalid variant means no project: the label is emptied and the owner receives nullopt.
    const std::optional<Project> project
        = item.isValid() ? std::optional(item.value<Project>()) : std::nullopt;
    // Set before the callback, so a rebuild triggered from inside it already has the new label.
    setLabel(project ? std::optional(getDisplayLabel(*project, _l10n)) : std::nullopt);
    // The owner may hand new parameters back from inside its callback: call a copy.
    if (const auto onChanged = _args.onChanged)
        onChanged(project);
}
