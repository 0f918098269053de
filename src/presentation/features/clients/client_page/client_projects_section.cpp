/*
 * Lists a client's projects in a section card and follows the projects provider for that client.
 * The constructor builds the fixed frame once, while `render()` replaces the content inside it
 * with an error, a loader, an empty state or one card per project. Opening, adding and deleting
 * start from callbacks handed to those widgets. Deleting does not edit the list shown here; it
 * goes through the projects notifier after a confirmation.
 */
#include "presentation/features/clients/client_page/client_projects_section.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/project_client_sections.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/projects/projects_provider.h"
#include "presentation/common/session/signed_in_right.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/features/clients/client_page/client_page_parts.h"
#include "presentation/features/clients/client_page/expandable_project_card.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ClientProjectsSection::ClientProjectsSection(
    state::Scope &scope, QString clientId, std::function<void()> onAddProject, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _clientId(std::move(clientId))
    , _onAddProject(std::move(onAddProject))
    , _body(nullptr)
{
    setObjectName(u"clientProjectsSection"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *holder = new QWidget;
    _body = new QVBoxLayout(holder);
    _body->setContentsMargins(0, 0, 0, 0);
    // Stays null when no callback was given, and the section card then gets a null trailing
    // widget.
    ui::IconButton *add = nullptr;
    if (_onAddProject) {
        add = new ui::IconButton(u"add"_s);
        add->setObjectName(u"clientNewProject"_s);
        add->setToolTip(texts::newProject(l10n));
        connect(add, &ui::IconButton::clicked, this, [this] { _onAddProject(); });
    }
    auto *card = new SectionCard(
        { .child = holder, .title = texts::projects(l10n), .icon = u"folder"_s, .trailing = add });
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card);
    // The callback ignores the value it is handed, since `render()` reads the provider itself; the
    // first render below and each later one thus take the same path. `_body` must exist by now
    // because `render()` fills it.
    _projects = state::watch(scope, projectsListProvider(ProjectsListKey { .clientId = _clientId }),
        this, [this](const auto &) { render(); });
    render();
}

ClientProjectsSection::~ClientProjectsSection() = default;

void ClientProjectsSection::render()
{
    const AppLocalizations l10n = pageTexts(this);
    QVBoxLayout *layout = renewCardContent(_body, _content);
    // Overrides the theme spacing that `renewCardContent` sets on each new layout.
    layout->setSpacing(0);
    const auto projects
        = _scope.read(projectsListProvider(ProjectsListKey { .clientId = _clientId }));
    // An error is shown only while there is no list: if a reload fails but the earlier projects
    // are still held, those stay on show. This test has to come before the loader's, because a
    // first load that failed has no value either and would otherwise look as if it were still
    // running.
    if (projects.hasError() && !projects.hasValue()) {
        layout->addWidget(
            new IconView(u"error_outline"_s, 32, ui::theme().colors.error), 0, Qt::AlignHCenter);
        auto *error = new QLabel(texts::errorLoadingProjects(l10n));
        error->setObjectName(u"clientProjectsError"_s);
        error->setAlignment(Qt::AlignCenter);
        layout->addWidget(error);
        return;
    }
    if (!projects.hasValue()) {
        layout->addWidget(new AppLoader(40), 0, Qt::AlignHCenter);
        return;
    }
    if (projects.value().isEmpty()) {
        layout->addWidget(buildEmptyState());
        return;
    }
    const bool mayDelete = signedInMay(_scope, u"projects.delete"_s);
    for (const Project &project : projects.value()) {
        // The callbacks run after the loop has ended, so they hold copies, the id for opening and
        // the whole project for deleting, instead of the loop's reference.
        const QString id = project.id;
        // Stays empty without the right to delete, which is how the project card learns that
        // deleting is not on offer. The right is read anew at each render.
        std::function<void()> onDelete;
        if (mayDelete)
            onDelete = [this, project] { showDeleteProjectDialog(project); };
        layout->addWidget(new ExpandableProjectCard(
            _scope, project,
            [this, id] {
                // Without a router for this widget the tap does nothing.
                if (router::Router *router = routerOf(this))
                    pushPage(*router, locationOf(routeids::projectDetail, { { u"id", id } }));
            },
            onDelete));
    }
}

QWidget *ClientProjectsSection::buildEmptyState()
{
    const AppLocalizations l10n = pageTexts(this);
    EmptyStateOptions options { .icon = u"folder_off"_s,
        .title = texts::noProjectsForClient(l10n) };
    // Label and handler are set together and under the same condition as the add button in the
    // title, so both places offer a new project or neither does.
    if (_onAddProject) {
        options.actionLabel = texts::newProject(l10n);
        options.onAction = [this] { _onAddProject(); };
    }
    auto *empty = new EmptyState(std::move(options));
    empty->setObjectName(u"clientProjectsEmpty"_s);
    return empty;
}

void ClientProjectsSection::showDeleteProjectDialog(const Project &project)
{
    const AppLocalizations l10n = pageTexts(this);
    // A missing title and an empty one are treated alike, so the question does not name the
    // project with an empty string.
    const QString name = project.title && !project.title->isEmpty() ? *project.title
                                                                    : texts::untitledProject(l10n);
    // The project is captured by value: the parameter is only a reference, and the user may
    // confirm after a new render has dropped the project card that supplied it.
    ConfirmationDialog::askThen(this, texts::deleteProject(l10n),
        texts::confirmDeleteProjectName(l10n, name), ConfirmationDialog::deleteOptions(this),
        [this, project] {
            // Notifier and id are copied out so that the deleting coroutine needs neither the
            // section nor the project.
            const auto notifier = _scope.notifier(projectsProvider);
            const QString id = project.id;
            // The delete's change notice reloads the client's projects.
            runAction(this,
                [notifier, id]() -> QCoro::Task<void> { co_await notifier->deleteProject(id); },
                { .done = [this] {
                    SnackBarHelper::showSuccess(this, texts::projectDeleted(pageTexts(this)));
                } });
        });
}
