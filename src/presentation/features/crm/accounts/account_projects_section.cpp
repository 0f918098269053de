/*
 * Lists an account's projects, each row opening the project's page, and starts new ones. render()
 * redraws the rows from the provider's current state, once at construction and again on each
 * change of the list. addProject() loads the account's clients, asks who the project is for when
 * there are any, lets accountProjectOwnerOf() turn the answer into an owner, and opens the
 * creation page with that owner in the query.
 */
#include "presentation/features/crm/accounts/account_projects_section.h"

#include "core/errors/error_messages.h"
#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/route_id.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "data/labels/project_labels.h"
#include "data/repositories/projects/crm_repository.h"
#include "data/repositories/projects/crm_repository_provider.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/support_reviews_reports.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/projects/board_views/project_routes_navigation.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/dialogs/choice_dialog.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/theme_text.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/icon_button.h"
#include "ui/list_tile.h"

#include <QLabel>
#include <QPointer>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kAccountProjectsPage = 200;
// Marks the account's own entry among the choices, which are otherwise bare client ids. Account
// "7" is offered as "account:7", so it can't be mistaken for a client whose id is "7".
const QString kAccountItself = u"account:"_s;

QLabel *accountProjectsNotice(const QString &text, const QString &name)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    keepMutedText(label);
    return label;
}

} // namespace

// Turns the picked value into exactly one id, the account's or a client's, or into nothing when
// the question was left unanswered. The empty client list has to be tested first: no question is
// asked then, so `picked` is empty although the account is the answer.
std::optional<AccountProjectOwner> accountProjectOwnerOf(
    const QString &accountId, const QList<Client> &clients, const std::optional<QString> &picked)
{
    if (clients.isEmpty())
        return AccountProjectOwner { .accountId = accountId };
    if (!picked)
        return std::nullopt;
    // For account "7", "account:7" gives the account; any other value, such as "c3", is taken as a
    // client's id without looking it up in `clients`.
    if (*picked == kAccountItself + accountId)
        return AccountProjectOwner { .accountId = accountId };
    return AccountProjectOwner { .clientId = *picked };
}

AccountProjectsSection::AccountProjectsSection(
    state::Scope &scope, QString accountId, QString accountName, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _accountId(std::move(accountId))
    , _accountName(std::move(accountName))
{
    setObjectName(u"accountProjects"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *holder = new QWidget;
    _rows = new QVBoxLayout(holder);
    _rows->setContentsMargins(0, 0, 0, 0);
    auto *add = new ui::IconButton(u"add"_s);
    add->setObjectName(u"accountAddProject"_s);
    add->setToolTip(texts::newProject(l10n));
    connect(add, &ui::IconButton::clicked, this, &AccountProjectsSection::addProject);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(
        new SectionCard({ .child = holder, .title = texts::projects(l10n), .trailing = add }));
    _projects = state::watch(scope,
        projectsListProvider(
            ProjectsListKey { .accountId = _accountId, .perPage = kAccountProjectsPage }),
        this, [this](const auto &) { render(); });
    render();
}

void AccountProjectsSection::render()
{
    // takeAt() hands the layout item over, so it is deleted here. Its widget is only scheduled for
    // deletion and would stay visible until the event loop runs, hence hide() before the new rows
    // are added.
    while (QLayoutItem *item = _rows->takeAt(0)) {
        if (item->widget()) {
            item->widget()->hide();
            item->widget()->deleteLater();
        }
        delete item;
    }
    const AppLocalizations l10n = pageTexts(this);
    const auto projects = _scope.read(projectsListProvider(
        ProjectsListKey { .accountId = _accountId, .perPage = kAccountProjectsPage }));
    // A failed reload does not remove rows that were loaded before: the notice appears only when
    // there is no value to show.
    if (projects.hasError() && !projects.hasValue()) {
        _rows->addWidget(
            accountProjectsNotice(texts::errorGeneric(l10n), u"accountProjectsError"_s));
        return;
    }
    if (!projects.hasValue()) {
        _rows->addWidget(new AppLoader(32), 0, Qt::AlignCenter);
        return;
    }
    if (projects.value().isEmpty()) {
        _rows->addWidget(accountProjectsNotice(texts::noProjects(l10n), u"accountProjectsEmpty"_s));
        return;
    }
    for (const Project &project : projects.value()) {
        // The second line names the project's client and is empty for a project without one.
        auto *row = new ui::ListTile(
            getCodedTitle(project, l10n), project.client ? project.client->name : QString());
        row->setObjectName(u"accountProject_"_s + project.id);
        row->setLeadingIcon(u"folder"_s);
        row->setTrailingIcon(u"chevron_right"_s);
        // The id is copied because `project` refers into a list that is gone by the time of the
        // click. The router is looked up on the click itself, and without one the click does
        // nothing.
        connect(row, &ui::ListTile::clicked, this, [this, id = project.id] {
            if (router::Router *router = routerOf(this))
                pushPage(*router, projectDetailLocation(id));
        });
        _rows->addWidget(row);
    }
}

void AccountProjectsSection::addProject()
{
    const auto repository = _scope.read(crmRepositoryProvider);
    // Inactive clients can be chosen as well, so an account whose clients are all inactive still
    // gets the question.
    const ClientListQuery query { .accountId = _accountId, .includeInactive = true };
    // The account's page lays its sections out again whenever the account changes, which may
    // replace this section while the clients load or the choice is open: the flow holds on to
    // the window and the router instead.
    const QPointer<QWidget> host = window();
    const QPointer<router::Router> router = routerOf(this);
    runForOwner(
        host,
        [host, router, repository, query, accountId = _accountId,
            accountName = _accountName]() -> QCoro::Task<> {
            const QList<Client> clients = co_await repository->getClients(query);
            // Either may have been destroyed while the clients were loading; the guarded pointers
            // then read as null and the flow ends quietly.
            if (!host || !router)
                co_return;
            std::optional<QString> picked;
            // With no clients there is nothing to choose, so `picked` stays empty and the account
            // becomes the owner.
            if (!clients.isEmpty()) {
                QList<ChoiceOption> options { { kAccountItself + accountId, accountName } };
                for (const Client &client : clients)
                    options.append({ client.id, client.name });
                picked = ChoiceDialog::choose(
                    host, texts::whoIsThisProjectFor(pageTexts(host)), options, QString());
            }
            const std::optional<AccountProjectOwner> owner
                = accountProjectOwnerOf(accountId, clients, picked);
            // No owner means the choice was dismissed, and no page opens. The router is tested
            // again because events keep running while the dialog is open, so it may have gone
            // since the first test.
            if (!owner || !router)
                co_return;
            QUrl location(locationOf(routeids::projectCreate));
            // An owner has one of its two ids set, so a missing client id means the account id can
            // be read. Client "c3" gives "clientId=c3"; the two names are those the project
            // creation route reads.
            location.setQuery(owner->clientId
                    ? QUrlQuery { { u"clientId"_s, *owner->clientId } }
                    : QUrlQuery { { u"accountId"_s, *owner->accountId } });
            pushPage(*router, location.toString());
        },
        [host](const std::exception_ptr &failure) {
            // A failure that arrives after the window is gone has nowhere to show and is dropped.
            if (host)
                SnackBarHelper::showError(host, friendlyErrorMessage(failure));
        });
}
