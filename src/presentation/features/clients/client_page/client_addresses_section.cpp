/*
 * Shows a client's addresses, followed by the job sites found in the client's projects, and offers
 * to add, edit, mark and delete addresses. Two watches, one on the addresses and one on the
 * projects, lead to `render`, which redraws the whole content from the current state of both.
 * Writes go through the shared notifier and never change the widgets directly; the list follows
 * when its provider changes. Since a redraw can replace a tile at any time, click handlers hold
 * copies of the data they need.
 */
#include "presentation/features/clients/client_page/client_addresses_section.h"

#include "core/errors/app_exception.h"
#include "core/errors/error_messages.h"
#include "core/errors/failure_log.h"
#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "data/models/projects/project.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/client_screens.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/email_look_mail_server_calendar_sync.h"
#include "l10n/texts/pipeline_project_page.h"
#include "l10n/texts/project_client_sections.h"
#include "presentation/common/clients/clickable_row.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/common/widgets/status/status_badge.h"
#include "presentation/features/clients/client_page/client_address_form_dialog.h"
#include "presentation/features/clients/client_page/client_addresses_provider.h"
#include "presentation/features/clients/client_page/client_page_parts.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QSet>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Counts the distinct job sites shown, not the projects looked at.
constexpr qsizetype kMostJobSites = 4;

bool hasAddressText(const std::optional<QString> &value)
{
    return value && !value->isEmpty();
}

// A stored label wins over the type. Without one the type gives the title, and a type not named
// here reads as "other".
QString addressTileTitle(const Address &address, const AppLocalizations &l10n)
{
    if (address.label)
        return *address.label;
    if (address.type == u"primary")
        return texts::primaryAddress(l10n);
    if (address.type == u"billing")
        return texts::billingAddress(l10n);
    if (address.type == u"shipping")
        return texts::shippingAddress(l10n);
    if (address.type == u"job_site")
        return texts::jobSiteAddress(l10n);
    return texts::otherAddress(l10n);
}

// The pin is the fallback for "other" and for any type not named here.
QString addressTypeIcon(const QString &type)
{
    if (type == u"primary")
        return u"home"_s;
    if (type == u"billing")
        return u"receipt"_s;
    if (type == u"shipping")
        return u"local_shipping"_s;
    if (type == u"job_site")
        return u"construction"_s;
    return u"location_on"_s;
}

/// "[status] message" of a failed request, else the failure's own text.
QString addressLoadFailure(const std::exception_ptr &failure)
{
    // An exception pointer can't be inspected directly, so it is thrown again here just to sort it
    // by type. A request refused with status 404 and the message "Not found" reads "[404] Not
    // found"; one without a status reads "[null] Not found".
    try {
        std::rethrow_exception(failure);
    } catch (const AppException &request) {
        const QString status
            = request.statusCode() ? QString::number(*request.statusCode()) : u"null"_s;
        return u"[%1] %2"_s.arg(status, request.message());
    } catch (...) {
        return describeFailure(failure);
    }
}

} // namespace

// Keeps the projects' order and returns up to four different addresses. For projects at "1 Oak
// St", "", "1 OAK ST" and "2 Elm St" the result has two entries: the first and the last.
QList<JobSiteEntry> jobSiteAddresses(const QList<Project> &projects)
{
    QList<JobSiteEntry> sites;
    QSet<QString> seen;
    for (const Project &project : projects) {
        // The formatted address is preferred; the plain one is used when the formatted one is
        // absent or blank. A project with neither is left out.
        QString address = project.formattedAddress.value_or(QString()).trimmed();
        if (address.isEmpty())
            address = project.address.value_or(QString()).trimmed();
        if (address.isEmpty())
            continue;
        // Compared in lower case, so spellings that differ only in case count as one site. The
        // first project found there supplies the shown text, the code and the link.
        const QString key = address.toLower();
        if (seen.contains(key))
            continue;
        seen.insert(key);
        sites.append({ address, project.code.value_or(QString()), project.id });
        // Tested after an append, so blank and repeated addresses do not use up the limit.
        if (sites.size() == kMostJobSites)
            break;
    }
    return sites;
}

ClientAddressesSection::ClientAddressesSection(
    state::Scope &scope, QString clientId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _clientId(std::move(clientId))
    , _body(nullptr)
{
    setObjectName(u"clientAddressesSection"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *holder = new QWidget;
    // Has to exist before the watches are set up, because `render` draws into it.
    _body = new QVBoxLayout(holder);
    _body->setContentsMargins(0, 0, 0, 0);
    auto *add = new ui::IconButton(u"add"_s);
    add->setObjectName(u"clientAddAddress"_s);
    add->setToolTip(texts::addAddress(l10n));
    // Passing no address opens the form for adding; the tiles pass theirs to edit it.
    connect(add, &ui::IconButton::clicked, this, [this] { showAddressForm(std::nullopt); });
    auto *card = new SectionCard({ .child = holder,
        .title = texts::addresses(l10n),
        .icon = u"location_on"_s,
        .trailing = add });
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card);
    // Either source may change first, so both callbacks ignore their argument and let `render`
    // read the two states together.
    _addresses = state::watch(
        scope, clientAddressesProvider(_clientId), this, [this](const auto &) { render(); });
    _projects = state::watch(scope, projectsListProvider(ProjectsListKey { .clientId = _clientId }),
        this, [this](const auto &) { render(); });
    // Draws the first state, usually the loader, without relying on a change to arrive.
    render();
}

ClientAddressesSection::~ClientAddressesSection() = default;

void ClientAddressesSection::render()
{
    const AppLocalizations l10n = pageTexts(this);
    // Each pass starts with a new content layout, so every early return below leaves a complete
    // state on the card.
    QVBoxLayout *layout = renewCardContent(_body, _content);
    const auto addresses = _scope.read(clientAddressesProvider(_clientId));
    // The error takes the card only when there is nothing else to show. If a reload fails while
    // earlier addresses are still held, the list stays.
    if (addresses.hasError() && !addresses.hasValue()) {
        auto *error = clientPageLine(
            texts::clientAddressesError(l10n, addressLoadFailure(addresses.error())));
        error->setObjectName(u"clientAddressesError"_s);
        error->setAlignment(Qt::AlignCenter);
        layout->addWidget(error);
        auto *retry = new ui::Button(texts::retry(l10n), ui::Button::Variant::Text);
        retry->setObjectName(u"clientAddressesRetry"_s);
        // Dropping the provider's state makes it load again; the watch then redraws the card, so
        // nothing more is done here.
        connect(retry, &ui::Button::clicked, this,
            [this] { _scope.invalidate(clientAddressesProvider(_clientId)); });
        layout->addWidget(retry, 0, Qt::AlignHCenter);
        return;
    }
    if (!addresses.hasValue()) {
        layout->addWidget(new AppLoader(40), 0, Qt::AlignHCenter);
        return;
    }
    // Projects are an extra and never hold up the card: while they load, or if they fail, there
    // are simply no job sites. The second watch adds them once they arrive.
    const auto projects
        = _scope.read(projectsListProvider(ProjectsListKey { .clientId = _clientId }));
    const QList<JobSiteEntry> sites = jobSiteAddresses(projects.valueOr({}));
    const QList<Address> listed = addresses.value();
    // One job site is enough to avoid the empty state, even when the client has no address of its
    // own.
    if (listed.isEmpty() && sites.isEmpty()) {
        auto *empty = new EmptyState({ .icon = u"location_off"_s,
            .title = texts::noAddressesYet(l10n),
            .message = texts::addFirstAddress(l10n),
            .actionLabel = texts::addAddress(l10n),
            .onAction = [this] { showAddressForm(std::nullopt); } });
        empty->setObjectName(u"clientAddressesEmpty"_s);
        layout->addWidget(empty);
        return;
    }
    for (const Address &address : listed)
        layout->addWidget(addressTile(address));
    if (!sites.isEmpty())
        layout->addWidget(jobSites(sites));
}

// Builds one row with the icon, the title with its marks, the address, the contact and the menu
// button. The row and the button capture `address` by value, as the list it comes from is local to
// `render`.
QWidget *ClientAddressesSection::addressTile(const Address &address)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *tile = new TintedRow([this, address] { showAddressForm(address); }, 0.5);
    // The id makes the name unique per address, while the names inside the tile repeat from tile
    // to tile.
    tile->setObjectName(u"clientAddress_"_s + address.id);
    const ui::Theme &theme = ui::theme();
    auto *layout = new QHBoxLayout(tile);
    layout->setContentsMargins(ui::theme().spacing.md,
        ui::theme().spacing.sm + ui::theme().spacing.xxs, ui::theme().spacing.xs,
        ui::theme().spacing.sm + ui::theme().spacing.xxs);
    layout->setSpacing(ui::theme().spacing.md);
    layout->addWidget(
        new IconView(addressTypeIcon(address.type), 22, theme.colors.primary), 0, Qt::AlignTop);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(ui::theme().spacing.xxs);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    auto *title = clientPageLine(addressTileTitle(address, l10n));
    title->setObjectName(u"clientAddressTitle"_s);
    title->setFont(theme.font(theme.text.titleSmall));
    titleRow->addWidget(title);
    // The two marks are independent, so an address can carry both badges.
    if (address.isPrimary) {
        auto *badge = new StatusBadge(
            { .label = texts::primary(l10n), .variant = BadgeVariant::info, .uppercase = true });
        badge->setObjectName(u"clientAddressPrimaryBadge"_s);
        titleRow->addWidget(badge);
    }
    if (address.isBilling) {
        auto *badge = new StatusBadge({ .label = texts::billing(l10n), .uppercase = true });
        badge->setObjectName(u"clientAddressBillingBadge"_s);
        titleRow->addWidget(badge);
    }
    // Keeps the title and the badges together at the left and leaves the spare width at the end.
    titleRow->addStretch(1);
    lines->addLayout(titleRow);
    lines->addWidget(clientPageLine(address.displayAddress(), true));
    // The phone only ever follows a name, as in "Name · Phone". An address with a phone but no
    // contact name gets no contact line.
    if (hasAddressText(address.contactName)) {
        QString contact = *address.contactName;
        if (hasAddressText(address.contactPhone))
            contact += u" · "_s + *address.contactPhone;
        lines->addWidget(clientPageLine(contact, true));
    }
    layout->addLayout(lines, 1);
    auto *more = new ui::IconButton(u"more_vert"_s);
    more->setObjectName(u"clientAddressMenu"_s);
    // The button is passed along as the anchor, so the menu opens at the tile it belongs to.
    connect(more, &ui::IconButton::clicked, this,
        [this, address, more] { showAddressMenu(address, more); });
    layout->addWidget(more, 0, Qt::AlignTop);
    return tile;
}

// Lists the sites under a heading of their own, apart from the stored addresses. These rows have
// no menu, since they come from projects; a click opens the project.
QWidget *ClientAddressesSection::jobSites(const QList<JobSiteEntry> &sites)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *holder = new QWidget;
    holder->setObjectName(u"clientJobSites"_s);
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, ui::theme().spacing.sm, 0, 0);
    layout->setSpacing(ui::theme().spacing.xs);
    auto *heading = clientPageLine(texts::jobSiteAddress(l10n).toUpper(), true);
    heading->setFont(ui::theme().font(ui::theme().text.labelSmall));
    layout->addWidget(heading);
    for (const JobSiteEntry &site : sites) {
        // Copied out of the loop because the click comes long after `sites` is gone.
        const QString projectId = site.projectId;
        auto *row = new ClickableRow([this, projectId] {
            // The router is looked up at the click and not when the row is built; without one the
            // click does nothing.
            if (router::Router *router = routerOf(this))
                pushPage(*router, locationOf(routeids::projectDetail, { { u"id", projectId } }));
        });
        row->setObjectName(u"clientJobSite_"_s + site.projectId);
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, ui::theme().spacing.xs, 0, ui::theme().spacing.xs);
        line->addWidget(new IconView(u"location_on"_s, 18, ui::theme().colors.onSurfaceVariant), 0,
            Qt::AlignTop);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(0);
        texts->addWidget(clientPageLine(site.address));
        // The label is the project's code, which is empty when the project has none; the line is
        // then left out.
        if (!site.label.isEmpty())
            texts->addWidget(clientPageLine(site.label, true));
        line->addLayout(texts, 1);
        layout->addWidget(row);
    }
    return holder;
}

void ClientAddressesSection::showAddressForm(std::optional<Address> address)
{
    ClientAddressFormDialog::open(this, _scope, _clientId, std::move(address));
}

void ClientAddressesSection::showAddressMenu(const Address &address, QWidget *anchor)
{
    const AppLocalizations l10n = pageTexts(this);
    // The last text of each entry is the value returned when it is chosen, and it must match the
    // comparisons below. A mark is offered only while the address lacks it, so an address that is
    // both primary and billing gets just edit and delete.
    QList<RecordMenuEntry> entries { { u"edit"_s, texts::edit(l10n), u"edit"_s } };
    if (!address.isPrimary)
        entries.append({ u"star"_s, texts::setPrimary(l10n), u"set_primary"_s });
    if (!address.isBilling)
        entries.append({ u"receipt"_s, texts::setAsBilling(l10n), u"set_billing"_s });
    entries.append({ u"delete"_s, texts::delete_(l10n), u"delete"_s, true });
    // A value that matches none of the four branches, as when nothing was picked, leaves the
    // address as it is.
    const QString value = chooseRecordAction(anchor, u"clientAddressActions"_s, entries, this);
    if (value == u"edit")
        showAddressForm(address);
    else if (value == u"set_primary")
        mark(address, true);
    else if (value == u"set_billing")
        mark(address, false);
    else if (value == u"delete")
        confirmDelete(address);
}

void ClientAddressesSection::mark(const Address &address, bool primary)
{
    // The task captures the notifier and a copy of the id, not the section or `address`, so the
    // request itself depends on neither staying alive.
    const auto addresses = _scope.notifier(clientAddressWritesProvider);
    runAction(this, [addresses, id = address.id, primary] { return addresses->mark(id, primary); },
        { .done = [this] {
            // Texts are looked up when the message is shown, so nothing from this call has to be
            // kept until then.
            SnackBarHelper::showSuccess(this, texts::addressUpdated(pageTexts(this)));
        } });
}

void ClientAddressesSection::confirmDelete(const Address &address)
{
    const AppLocalizations l10n = pageTexts(this);
    // The question is answered after this method has returned, so the callback holds its own copy
    // of the address. Nothing is sent until that callback runs.
    ConfirmationDialog::askThen(this, texts::deleteAddress(l10n), texts::confirmDeleteAddress(l10n),
        ConfirmationDialog::deleteOptions(this), [this, address] {
            // Fetched only once the deletion is confirmed; the request then captures it together
            // with the id, as in `mark`.
            const auto addresses = _scope.notifier(clientAddressWritesProvider);
            runAction(this, [addresses, id = address.id] { return addresses->remove(id); },
                { .done = [this] {
                    SnackBarHelper::showSuccess(this, texts::addressDeleted(pageTexts(this)));
                } });
        });
}
