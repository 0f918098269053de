/*
 * Shows the files of one client, read from clientFilesProvider by the client's id. The constructor
 * lays out a fixed header and an empty body; render() then fills the body with one widget chosen
 * from the provider's state: an error, a loader, an empty notice or the list. It runs once at
 * construction and again on changes the watch reports, replacing the whole body each time. The
 * build methods return widgets without a parent, and the layout or scroll area they are put in
 * takes them over.
 */
#include "presentation/features/clients/client_files/client_files_screen.h"

#include "core/errors/failure_log.h"
#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/route_id.h"
#include "core/route_ids/workspace_route_ids.h"
#include "data/models/files/client_files.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/contact_import_accounts_client_page.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/common/clients/client_lookups_provider.h"
#include "presentation/common/files/open_outside.h"
#include "presentation/common/widgets/files/file_list_item.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/page/page_back_button.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/common/widgets/status/error_state.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/icon_button.h"
#include "ui/card.h"
#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

// A function rather than a colour, because keepTextColor() is handed something it can call for the
// colour.
QColor clientFilesPrimary()
{
    return ui::theme().colors.primary;
}

QLabel *clientFilesText(const QString &text, const ui::TextStyle &style, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(ui::theme().font(style));
    return label;
}

} // namespace

ClientFilesScreen::ClientFilesScreen(state::Scope &scope, QString clientId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _clientId(std::move(clientId))
{
    setObjectName(u"clientFilesScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *title = clientFilesText(texts::clientFiles(l10n), ui::theme().text.titleLarge, this);
    title->setObjectName(u"clientFilesTitle"_s);
    auto *head = new QWidget(this);
    // The stretch takes the spare width, which keeps the back button and the title together at the
    // start.
    ui::row(head, ui::theme().spacing.sm,
        { pageBackButton(this, u"clientFilesBack"_s,
              locationOf(routeids::clientDetail, { { u"id", _clientId } })),
            title },
        { ui::theme().spacing.md, ui::theme().spacing.sm, ui::theme().spacing.lg,
            ui::theme().spacing.sm })
        ->addStretch(1);
    layout->addWidget(head);
    // The class gives _body no initial value, so it must be set before the watch and render(),
    // which put widgets in it.
    _body = new QVBoxLayout;
    layout->addLayout(_body, 1);
    _filesWatch = state::watch(
        scope, clientFilesProvider(_clientId), this, [this](const auto &) { render(); });
    render();
}

void ClientFilesScreen::render()
{
    const AppLocalizations l10n = pageTexts(this);
    const auto files = _scope.read(clientFilesProvider(_clientId));
    QWidget *next = nullptr;
    // While a new load is under way after a failure, isLoading() passes over this branch, so the
    // loader, or an earlier value if there is one, stands in place of the error.
    if (files.hasError() && !files.isLoading()) {
        auto *error = new ErrorState({ .message = describeFailure(files.error()),
            .onRetry = [this] { _scope.invalidate(clientFilesProvider(_clientId)); },
            .failure = files.error() });
        error->setObjectName(u"clientFilesError"_s);
        next = error;
    } else if (!files.hasValue()) {
        next = new AppLoader(40, QString());
    } else if (files.value().totalFiles == 0) {
        // The total decides, not the number of groups: projects without a single file among them
        // still bring up this notice.
        auto *empty = new EmptyState({ .icon = u"folder_off"_s,
            .title = texts::noProjectFiles(l10n),
            .message = texts::noProjectFilesDescription(l10n) });
        empty->setObjectName(u"clientFilesEmpty"_s);
        next = empty;
    } else {
        next = buildList(files.value());
    }
    // The result is kept as the widget to replace at the next render().
    _shown = swapLayoutWidget(_body, _shown, next, 1);
}

QWidget *ClientFilesScreen::buildList(const ClientFilesResponse &files)
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(
        ui::theme().spacing.lg, 0, ui::theme().spacing.lg, ui::theme().spacing.lg);
    column->setSpacing(ui::theme().spacing.lg);
    column->addWidget(buildSummary(files));
    for (const ClientProjectFiles &group : files.projects)
        column->addWidget(buildGroup(group));
    // Takes the height left over, so that a few groups stay at the top instead of spreading down
    // the resizable page.
    column->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"clientFilesList"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(page);
    return scroll;
}

QWidget *ClientFilesScreen::buildSummary(const ClientFilesResponse &files)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *card = new ui::Card(ui::Card::Variant::Outlined);
    card->setObjectName(u"clientFilesSummary"_s);
    auto *row = new QHBoxLayout;
    row->setSpacing(ui::theme().spacing.lg);
    row->addWidget(new IconView(u"cloud_done"_s, 32, theme.colors.primary, card));
    // This local name does not hide the texts namespace used below: a name before :: is looked up
    // among namespaces and types, not variables.
    auto *texts = new QVBoxLayout;
    auto *size = clientFilesText(files.humanSize, theme.text.headlineSmall, card);
    size->setObjectName(u"clientFilesSize"_s);
    // Weight is added to the font the label already has, so the headline style from the theme is
    // kept.
    QFont bold = size->font();
    bold.setBold(true);
    size->setFont(bold);
    keepTextColor(size, clientFilesPrimary);
    texts->addWidget(size);
    auto *counts = clientFilesText(
        texts::filesInProjects(l10n, int(files.totalFiles), int(files.projects.size())),
        theme.text.bodyMedium, card);
    counts->setObjectName(u"clientFilesCounts"_s);
    keepMutedText(counts);
    texts->addWidget(counts);
    row->addLayout(texts, 1);
    card->contentLayout()->addLayout(row);
    return card;
}

QWidget *ClientFilesScreen::buildGroup(const ClientProjectFiles &group)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *box = new QWidget;
    box->setObjectName(u"clientFilesProject_"_s + group.projectId);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.xs);
    // A missing title and an empty one both fall back to the untitled label.
    const QString title = group.projectTitle && !group.projectTitle->isEmpty()
        ? *group.projectTitle
        : texts::untitledProject(l10n);
    auto *header = new ui::ListTile(title);
    header->setObjectName(u"clientFilesProjectHeader"_s);
    header->setLeadingIcon(u"folder"_s);
    header->setTrailingText(texts::fileCount(l10n, int(group.files.size())));
    header->setTrailingIcon(u"chevron_right"_s);
    // The id is copied into the handler, since group is a reference into a response that may be
    // gone by the click. The router is looked up at the click too, and without one nothing
    // happens.
    connect(header, &ui::ListTile::clicked, this, [this, id = group.projectId] {
        if (router::Router *router = routerOf(this))
            pushPage(*router, locationOf(routeids::projectDetail, { { u"id"_s, id } }));
    });
    column->addWidget(header);
    for (const OpaqueJson &file : group.files) {
        // An entry has an address only if it is an object whose "url" is text; the type check
        // comes before get<std::string>(), which throws on other types. {"url": 5}, an array or a
        // missing key gives an empty address, and the file still gets its row.
        const auto found = file.json().is_object() ? file.json().find("url") : file.json().end();
        const QString url = found != file.json().end() && found->is_string()
            ? QString::fromStdString(found->get<std::string>())
            : QString();
        column->addWidget(
            new FileListItem(file.json(), [this, url] { openOutside(_scope, url); }, {}));
    }
    return box;
}
