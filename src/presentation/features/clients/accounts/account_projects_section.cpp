/*
 * Lists the projects of one account inside a card and starts the creation of a new one. The
 * constructor watches the project list under a key made of the account id and the page size, and
 * each change makes render() rebuild the rows from scratch. addProject() is a separate
 * asynchronous flow: it loads the account's clients, asks for an owner only when there are some,
 * lets accountProjectOwnerOf() turn the answer into an account or client id, and opens the
 * creation page with that id in the query.
 */
#include "presentation/features/clients/accounts/account_projects_section.h"

#include "core/errors/error_messages.h"
#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/route_id.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/provider_future.h"
#include "data/labels/project_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/support_reviews_reports.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/common/clients/client_lists_provider.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/projects/board_views/project_routes_navigation.h"
#include "presentation/common/projects/project_code_badge.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/features/clients/accounts/account_project_owner_dialog.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/icon_button.h"
#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Part of the provider key, so the watch in the constructor and the read in render() must both use
// it; with different values they would address different lists.
constexpr int kAccountProjectsPage = 200;
// Marks the choice that means the account, since client ids come back from the dialog bare:
// account 7 is offered as "account:7", a client as just its id.
const QString kAccountItself = u"account:"_s;
constexpr qreal kStageTint = 0.15;
// The tile's own icon on either side and the gap after it.
constexpr int kTileMarkRoom = 24 + 16;

QLabel *accountProjectsNotice(const QString &text, const QString &name)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    keepMutedText(label);
    return label;
}

QColor accountProjectStatusColor(ProjectStatus status)
{
    switch (status) {
    case ProjectStatus::Draft:
        return argb(fixedcolors::kGrey700);
    case ProjectStatus::Active:
        return argb(fixedcolors::kBlue700);
    case ProjectStatus::Completed:
        return argb(fixedcolors::kGreen700);
    case ProjectStatus::Cancelled:
        return argb(fixedcolors::kRed700);
    }
    // Catches a value that no case above names and gives it the same grey as a draft.
    return argb(fixedcolors::kGrey700);
}

// The project's stage on a pill tinted with the colour of its status.
QLabel *accountProjectStageChip(const Project &project)
{
    const QColor colour = accountProjectStatusColor(project.status);
    // Both colours are passed as functions that hold their own copy of the status colour, so they
    // stay valid after this function has returned.
    auto *chip = new PillLabel(
        [colour] {
            QColor tint = colour;
            tint.setAlphaF(kStageTint);
            return tint;
        },
        [colour] { return readableAccent(colour); });
    chip->setObjectName(u"accountProjectStage"_s);
    chip->setTextFormat(Qt::PlainText);
    // Needs a stage label that is set; accountProjectRow() checks that before it asks for the
    // chip.
    chip->setText(*project.stageLabel);
    chip->setFont(ui::theme().font(ui::theme().text.labelSmall));
    return chip;
}

// A project's row: its code badge and title, under them its client and its stage, laid over a
// tile that keeps the folder mark, the chevron and the clicks.
ui::ListTile *accountProjectRow(const Project &project, const AppLocalizations &l10n)
{
    // The tile's own title stays empty because the labels below are laid over it, so the
    // accessible name has to carry the project's title instead.
    auto *row = new ui::ListTile(QString());
    row->setObjectName(u"accountProject_"_s + project.id);
    row->setAccessibleName(getCodedTitle(project, l10n));
    row->setLeadingIcon(u"folder"_s);
    row->setTrailingIcon(u"chevron_right"_s);
    const ui::ListTileTheme &tile = ui::theme().components.listTile;
    auto *column = new QVBoxLayout(row);
    // Keeps the text clear of the icons on both sides: with a left padding of 16 the column starts
    // at 16 + 40 = 56 pixels.
    column->setContentsMargins(tile.padding.left() + kTileMarkRoom, tile.padding.top(),
        tile.padding.right() + kTileMarkRoom, tile.padding.bottom());
    column->setSpacing(ui::theme().spacing.xxs);
    auto *top = new QHBoxLayout;
    top->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    if (project.code && !project.code->isEmpty())
        top->addWidget(new ProjectCodeBadge(*project.code));
    auto *title = new QLabel(getLocalizedTitle(project, l10n));
    title->setObjectName(u"accountProjectTitle"_s);
    title->setTextFormat(Qt::PlainText);
    top->addWidget(title, 1);
    column->addLayout(top);
    // An empty name or stage counts as missing. When both are missing the second line is not built
    // at all, so the row gets no blank line or extra spacing.
    const bool hasClient = project.client && !project.client->name.isEmpty();
    const bool hasStage = project.stageLabel && !project.stageLabel->isEmpty();
    if (hasClient || hasStage) {
        auto *bottom = new QHBoxLayout;
        bottom->setSpacing(ui::theme().spacing.sm);
        if (hasClient) {
            auto *client = new QLabel(project.client->name);
            client->setObjectName(u"accountProjectClient"_s);
            client->setTextFormat(Qt::PlainText);
            client->setFont(ui::theme().font(ui::theme().text.bodySmall));
            keepMutedText(client);
            bottom->addWidget(client);
        }
        if (hasStage)
            bottom->addWidget(accountProjectStageChip(project));
        bottom->addStretch(1);
        column->addLayout(bottom);
    }
    // Lets clicks pass through the labels to the tile beneath them. This must come after the
    // layouts are filled and added to the column, since only then are the labels children of the
    // row and found here.
    for (QWidget *child : row->findChildren<QWidget *>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The tile and the column laid over it each have their own idea of the height, and the larger
    // one wins: 48 against 60 gives 60, so the second line is not cut off.
    row->setFixedHeight(std::max(row->sizeHint().height(), column->sizeHint().height()));
    return row;
}

} // namespace

std::optional<AccountProjectOwner> accountProjectOwnerOf(
    const QString &accountId, const QList<Client> &clients, const std::optional<QString> &picked)
{
    // Without clients there is nothing to choose, so the pick is not looked at; addProject() skips
    // the dialog in the same case and passes none.
    if (clients.isEmpty())
        return AccountProjectOwner { .accountId = accountId };
    if (!picked)
        return std::nullopt;
    // For account 7 the pick "account:7" gives accountId 7, while a pick of "c3" gives clientId
    // "c3". Each owner returned here has exactly one of its two fields set, and addProject()
    // relies on that when it builds the query.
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
    // The rows live in a widget of their own, so render() can empty its layout without touching
    // the card's title or the add button.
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
    // Draws the current state at once, so the section has content without waiting for a change to
    // be reported.
    render();
}

void AccountProjectsSection::render()
{
    // takeAt() hands over only the layout item, which must be deleted here. The widget itself
    // lives on until the event loop runs deleteLater(), so it is hidden first to keep old rows
    // from showing among the new ones.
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
    // An error takes over the section only when there is no list to show. If a value is still held
    // alongside the error, the rows stay.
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
        ui::ListTile *row = accountProjectRow(project, l10n);
        // Takes a copy of the id, because the project belongs to a local list that is gone by the
        // time the row is clicked.
        connect(row, &ui::ListTile::clicked, this, [this, id = project.id] {
            if (router::Router *router = routerOf(this))
                pushPage(*router, projectDetailLocation(id));
        });
        _rows->addWidget(row);
    }
}

void AccountProjectsSection::addProject()
{
    const auto accountClients
        = accountClientsProvider(AccountClientsKey { .accountId = _accountId });
    // The account's page lays its sections out again whenever the account changes, which may
    // replace this section while the clients load or the choice is open: the flow holds on to
    // the window and the router instead.
    const QPointer<QWidget> host = window();
    const QPointer<router::Router> router = routerOf(this);
    state::Container *container = &_scope;
    // The coroutine copies the account's id and name and does not capture this section, so it can
    // go on after the section is gone.
    runForOwner(
        host,
        [host, router, container, accountClients, accountId = _accountId,
            accountName = _accountName]() -> QCoro::Task<> {
            auto loading = readProviderFuture(*container, accountClients);
            const QList<Client> clients = co_await std::move(loading);
            // Time has passed in the wait above, so both are checked before the dialog opens over
            // the window.
            if (!host || !router)
                co_return;
            std::optional<QString> picked;
            if (!clients.isEmpty())
                picked = AccountProjectOwnerDialog::choose(
                    host, kAccountItself + accountId, accountName, clients);
            const std::optional<AccountProjectOwner> owner
                = accountProjectOwnerOf(accountId, clients, picked);
            // The dialog runs its own event loop, during which the router may disappear, hence the
            // second check. No owner here means that the user closed the dialog without choosing.
            if (!owner || !router)
                co_return;
            QUrl location(locationOf(routeids::projectCreate));
            // The form receives one owner only: "clientId=c3" for a client or "accountId=7" for
            // the account. Reading accountId without a check is valid because it is set whenever
            // clientId is not.
            location.setQuery(owner->clientId
                    ? QUrlQuery { { u"clientId"_s, *owner->clientId } }
                    : QUrlQuery { { u"accountId"_s, *owner->accountId } });
            pushPage(*router, location.toString());
        },
        [host](const std::exception_ptr &failure) {
            if (host)
                SnackBarHelper::showApiError(host, failure);
        });
}
