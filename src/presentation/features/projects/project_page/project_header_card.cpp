/*
 * Draws one project's head as a card and turns clicks on it into page changes, launches, dialogs
 * or writes. The constructor builds it once from its own copy of the project, and the card watches
 * nothing, so a change shows only when the owner puts a new card in its place. Work goes out two
 * ways: code, client and bill-to changes through the callbacks in `_actions`, which may be empty,
 * title and priority through patch() to the projects notifier. rename() and pickPriority() wait
 * for the user, and both check that the card still exists before writing.
 */
#include "presentation/features/projects/project_page/project_header_card.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/providers/platform_providers.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/contact_launcher.h"
#include "core/utils/json/json_io.h"
#include "core/utils/phone_formatter.h"
#include "data/labels/project_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/contact_import_accounts_client_page.h"
#include "l10n/texts/contracts_projects_quote_page.h"
#include "l10n/texts/pipeline_project_page.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/company/company_country.h"
#include "presentation/common/email/compose_email_dialog.h"
#include "presentation/common/email/email_action_sheet.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/projects/projects_notifier.h"
#include "presentation/common/projects/projects_provider.h"
#include "presentation/common/session/signed_in_right.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/clipboard_helper.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/projects/project_page/project_header_values.h"
#include "presentation/features/projects/project_page/project_site_map.h"
#include "presentation/features/projects/project_page/project_text_dialog.h"

#include "plugins/names.h"
#include "plugins/registry.h"
#include "plugins/url_launcher.h"
#include "router/router.h"
#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/buttons/radio_button.h"
#include "ui/flow_layout.h"
#include "ui/popup_menu.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

// Plain text matters here: QLabel detects rich text by default, and a name or title that holds
// markup would be formatted instead of shown as typed.
QLabel *headerLabel(const QString &text, const QString &name)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setObjectName(name);
    return label;
}

ui::Button *headerChip(const QString &label, const QString &icon, const QString &name)
{
    auto *chip = new ui::Button(label, ui::Button::Variant::Outlined);
    chip->setIconName(icon);
    chip->setObjectName(name);
    return chip;
}

// The chips side by side, on as many rows as the card's width needs.
QWidget *flowOf(QList<QWidget *> widgets)
{
    // The holder owns the flow and becomes the parent of each widget added to it, so callers pass
    // parentless widgets and place only the holder.
    auto *holder = new QWidget;
    auto *flow = new ui::FlowLayout(holder, ui::theme().spacing.sm);
    flow->setContentsMargins(0, 0, 0, 0);
    for (QWidget *widget : widgets)
        flow->addWidget(widget);
    return holder;
}

} // namespace

ProjectHeaderCard::ProjectHeaderCard(
    state::Scope &scope, Project project, ProjectHeaderActions actions, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _project(std::move(project))
    , _actions(std::move(actions))
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.sm);
    column->addWidget(codeLine());
    // Three cases: a client gets its block, no client but a linkClient callback gets the tile, and
    // with neither nothing is added.
    if (_project.client)
        column->addWidget(clientBlock());
    else if (_actions.linkClient)
        column->addWidget(linkClientTile());
    column->addWidget(titleLine());
    column->addWidget(priorityChip(), 0, Qt::AlignLeft);
    if (QWidget *account = accountBlock())
        column->addWidget(account);
    const QString address = headerAddressText(_project);
    if (!address.isEmpty())
        column->addWidget(addressRow(address));
    if (const std::optional<HeaderSitePosition> at = headerSitePosition(_project)) {
        const AppLocalizations l10n = pageTexts(parent);
        // The map's label is the address if there is one; without it the label says whose position
        // it is, the job site's or the client's.
        const QString label = !address.isEmpty() ? address
            : at->jobSite                        ? texts::jobSiteLocation(l10n)
                                                 : texts::clientLocation(l10n);
        column->addWidget(new ProjectSiteMap(
            _scope, _project.id, label, { at->latitude, at->longitude }, at->jobSite));
    }
    auto *card = new SectionCard({ .child = body });
    card->setObjectName(u"projectHeaderCard"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(card);
}

// With a code set the line offers editing and copying it; with a null or empty one it offers to
// generate it. The salesperson's name, if any, follows in both cases.
QWidget *ProjectHeaderCard::codeLine()
{
    const AppLocalizations l10n = pageTexts(this);
    QList<QWidget *> parts;
    if (_project.code && !_project.code->isEmpty()) {
        auto *code = new ui::Button(*_project.code, ui::Button::Variant::Filled);
        code->setObjectName(u"projectHeaderCode"_s);
        connect(code, &ui::Button::clicked, this, [this] {
            if (_actions.editCode)
                _actions.editCode(_project.code);
        });
        auto *copy = new ui::IconButton(u"content_copy"_s);
        copy->setObjectName(u"projectHeaderCopyCode"_s);
        copy->setToolTip(texts::copy(l10n));
        // This handler exists only on the branch where the code is set, and `_project` isn't
        // changed after construction; hence the unchecked dereference.
        connect(copy, &ui::IconButton::clicked, this,
            [this] { ClipboardHelper::copy(this, pageTexts(this), *_project.code); });
        parts << code << copy;
    } else {
        ui::Button *generate = headerChip(
            texts::generateProjectCode(l10n), u"tag"_s, u"projectHeaderGenerateCode"_s);
        connect(generate, &ui::Button::clicked, this, [this] {
            if (_actions.generateCode)
                _actions.generateCode();
        });
        parts << generate;
    }
    if (_project.salesperson)
        parts << headerLabel(_project.salesperson->name, u"projectHeaderSalesperson"_s);
    return flowOf(parts);
}

// Needs a client: the constructor calls it only when `_project.client` is set. The name row comes
// first, then one flow of chips for the client's phone and email and for the site contacts; with
// no chip the flow is left out.
QWidget *ProjectHeaderCard::clientBlock()
{
    const Client &client = *_project.client;
    auto *block = new QWidget;
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    auto *name = new ui::Button(client.name, ui::Button::Variant::Text);
    name->setObjectName(u"projectHeaderClient"_s);
    // The client's page is for who may see clients; to another the name is only a name.
    if (signedInMay(_scope, u"crm.view_clients"_s)) {
        name->setIconName(u"open_in_new"_s);
        connect(name, &ui::Button::clicked, this, [this] {
            if (router::Router *router = routerOf(this))
                pushPage(
                    *router, locationOf(routeids::clientDetail, { { u"id", _project.clientId } }));
        });
    } else {
        // The name keeps the look of a text button but takes neither focus nor mouse, so it can't
        // be pressed.
        name->setFocusPolicy(Qt::NoFocus);
        name->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    auto *nameRow = new QHBoxLayout;
    nameRow->setContentsMargins(0, 0, 0, 0);
    nameRow->addWidget(name, 0, Qt::AlignLeft);
    if (_actions.linkClient) {
        ui::Button *change = headerChip(
            texts::changeClient(pageTexts(this)), u"swap_horiz"_s, u"projectHeaderChangeClient"_s);
        // The chip exists only when the callback is set, so the handler calls it unchecked.
        connect(change, &ui::Button::clicked, this, [this] { _actions.linkClient(); });
        nameRow->addWidget(change, 0, Qt::AlignLeft);
    }
    nameRow->addStretch(1);
    column->addLayout(nameRow);
    QList<QWidget *> chips;
    if (client.phone && !client.phone->isEmpty()) {
        ui::Button *phone
            = headerChip(PhoneFormatter::format(client.phone, companyCountryCode(_scope)),
                u"phone"_s, u"projectHeaderPhone"_s);
        // The chip shows the formatted number, but the handlers keep the stored one, from which
        // the call and chat links are built.
        const QString number = *client.phone;
        connect(
            phone, &ui::Button::clicked, this, [this, number] { launch(telephoneUri(number)); });
        ui::Button *whatsapp = headerChip(u"WhatsApp"_s, u"chat"_s, u"projectHeaderWhatsapp"_s);
        connect(whatsapp, &ui::Button::clicked, this,
            [this, number] { launch(buildWhatsappUri(number, QString())); });
        chips << phone << whatsapp;
    }
    if (client.email && !client.email->isEmpty()) {
        ui::Button *email = headerChip(*client.email, u"email"_s, u"projectHeaderEmail"_s);
        const QString address = *client.email;
        connect(email, &ui::Button::clicked, this, [this, address] { writeTo(address); });
        // Email goes between the call and chat chips: inserted at index 1, it turns phone,
        // WhatsApp into phone, email, WhatsApp. Without a phone the list is still empty, and index
        // 0 is the one valid place.
        chips.insert(client.phone && !client.phone->isEmpty() ? 1 : 0, email);
    }
    for (const SiteContactPhone &contact : shownSiteContacts(_project)) {
        const QString formatted
            = PhoneFormatter::format(contact.number, companyCountryCode(_scope));
        // A contact named "Site office" reads "Site office: " and the number; an unnamed one shows
        // just the number.
        ui::Button *chip
            = headerChip(contact.name.isEmpty() ? formatted : contact.name + u": "_s + formatted,
                u"phone_in_talk"_s, u"projectHeaderSiteContact"_s);
        const QString number = contact.number;
        connect(chip, &ui::Button::clicked, this, [this, number] { launch(telephoneUri(number)); });
        chips << chip;
    }
    if (!chips.isEmpty())
        column->addWidget(flowOf(chips));
    return block;
}

// The constructor calls this only when `_actions.linkClient` is set, which the click relies on.
QWidget *ProjectHeaderCard::linkClientTile()
{
    auto *tile = new ui::Button(texts::linkClient(pageTexts(this)), ui::Button::Variant::Outlined);
    tile->setObjectName(u"projectHeaderLinkClient"_s);
    tile->setIconName(u"person_add"_s);
    connect(tile, &ui::Button::clicked, this, [this] { _actions.linkClient(); });
    return tile;
}

QWidget *ProjectHeaderCard::titleLine()
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // The localized title is for reading only: rename() starts from the stored title and shows
    // this text as its hint.
    auto *title
        = headerLabel(getLocalizedTitle(_project, pageTexts(this)), u"projectHeaderTitle"_s);
    QFont font = ui::theme().font(ui::theme().text.titleLarge);
    font.setBold(true);
    title->setFont(font);
    layout->addWidget(title, 1);
    auto *edit = new ui::IconButton(u"edit"_s);
    edit->setObjectName(u"projectHeaderRename"_s);
    edit->setToolTip(texts::title(pageTexts(this)));
    connect(edit, &ui::IconButton::clicked, this, &ProjectHeaderCard::rename);
    layout->addWidget(edit, 0, Qt::AlignTop);
    return row;
}

QWidget *ProjectHeaderCard::priorityChip()
{
    ui::Button *chip = headerChip(
        getLabel(_project.priority, pageTexts(this)), u"flag"_s, u"projectHeaderPriority"_s);
    connect(chip, &ui::Button::clicked, this, [this, chip] { pickPriority(chip); });
    return chip;
}

// Three outcomes: null without an account name, which the constructor skips; the caption and name
// alone when there is no client or no account id; otherwise also the bill-to choice between the
// two. An account without an id shows its name, but a click on it opens nothing.
QWidget *ProjectHeaderCard::accountBlock()
{
    const AppLocalizations l10n = pageTexts(this);
    const QString accountId = headerAccountId(_project);
    const QString accountName = headerAccountName(_project);
    if (accountName.isEmpty())
        return nullptr;
    auto *block = new QWidget;
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    auto *caption = headerLabel(texts::account(l10n), {});
    keepMutedText(caption);
    column->addWidget(caption);
    auto *account = new ui::Button(accountName, ui::Button::Variant::Text);
    account->setObjectName(u"projectHeaderAccount"_s);
    account->setIconName(u"business"_s);
    connect(account, &ui::Button::clicked, this, [this, accountId] {
        router::Router *router = routerOf(this);
        if (router && !accountId.isEmpty())
            pushPage(*router, locationOf(routeids::accountDetail, { { u"id", accountId } }));
    });
    column->addWidget(account, 0, Qt::AlignLeft);
    if (!_project.client || accountId.isEmpty())
        return block;
    column->addWidget(headerLabel(texts::billTo(l10n) + u":"_s, {}));
    // Only the exact value "account" selects the account; any other, an unset one included,
    // selects the client.
    const bool billsAccount = _project.billToType == u"account";
    auto *toClient = new ui::RadioButton(_project.client->name);
    toClient->setObjectName(u"projectBillToClient"_s);
    toClient->setChecked(!billsAccount);
    auto *toAccount = new ui::RadioButton(accountName);
    toAccount->setObjectName(u"projectBillToAccount"_s);
    toAccount->setChecked(billsAccount);
    // Each handler acts only if its side wasn't the one chosen when the card was built, so
    // pressing the current choice calls nothing. Going to the client passes no account id; going
    // to the account passes `accountId`.
    connect(toClient, &ui::RadioButton::clicked, this, [this, billsAccount] {
        if (billsAccount && _actions.changeBillTo)
            _actions.changeBillTo(u"client"_s, std::nullopt);
    });
    connect(toAccount, &ui::RadioButton::clicked, this, [this, billsAccount, accountId] {
        if (!billsAccount && _actions.changeBillTo)
            _actions.changeBillTo(u"account"_s, accountId);
    });
    column->addWidget(toClient);
    column->addWidget(toAccount);
    return block;
}

QWidget *ProjectHeaderCard::addressRow(const QString &address)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new IconView(u"location_on"_s, 18, ui::theme().colors.onSurfaceVariant));
    // The address opens the way there; its copy and directions buttons stand beside it.
    auto *text = new ui::Button(address, ui::Button::Variant::Text);
    text->setObjectName(u"projectHeaderAddress"_s);
    QFont underlined = text->font();
    underlined.setUnderline(true);
    text->setFont(underlined);
    layout->addWidget(text, 1, Qt::AlignLeft);
    auto *copy = new ui::IconButton(u"content_copy"_s);
    copy->setObjectName(u"projectHeaderCopyAddress"_s);
    copy->setToolTip(texts::copy(pageTexts(this)));
    connect(copy, &ui::IconButton::clicked, this,
        [this, address] { ClipboardHelper::copy(this, pageTexts(this), address); });
    layout->addWidget(copy);
    auto *directions = new ui::IconButton(u"directions"_s);
    directions->setObjectName(u"projectHeaderDirections"_s);
    directions->setToolTip(texts::directions(pageTexts(this)));
    layout->addWidget(directions);
    // One handler serves both the address and the directions button. It looks the position up at
    // the click and leaves `at` empty when the project has none, so the confirmation then has only
    // the address to go on. The address is copied, because the reference is valid only during this
    // call.
    const auto navigate = [this, address] {
        std::optional<SitePosition> at;
        if (const std::optional<HeaderSitePosition> site = headerSitePosition(_project))
            at = SitePosition { site->latitude, site->longitude };
        runForOwner(this,
            [this, address, at] { return confirmNavigateToAddress(this, _scope, address, at); });
    };
    connect(text, &ui::Button::clicked, this, navigate);
    connect(directions, &ui::IconButton::clicked, this, navigate);
    return row;
}

// The composer callback may run after this method has returned, so it holds copies of the project
// id and client and a guarded pointer: if the card is gone by then, it does nothing. The client's
// id goes along only when there is a client. Without a plugin registry the launcher is null.
void ProjectHeaderCard::writeTo(const QString &address)
{
    const plugins::Registry *registry = _scope.read(pluginRegistryProvider);
    const QString projectId = _project.id;
    const std::optional<Client> client = _project.client;
    QPointer<ProjectHeaderCard> self(this);
    showEmailActions(this, address,
        { .openComposer =
                [self, projectId, client](const QString &email) {
                    if (self)
                        showComposeEmailDialog(self, self->_scope, projectId,
                            { .client = client,
                                .clientId = client ? std::optional(client->id) : std::nullopt,
                                .recipient = email });
                },
            .launcher = registry ? registry->get<plugins::UrlLauncher>(plugins::names::kUrlLauncher)
                                 : nullptr });
}

// Shared by the phone, WhatsApp and site contact chips. With no registry a null launcher is passed
// on, and launchContactUri() still gets the call.
void ProjectHeaderCard::launch(const QUrl &uri)
{
    const plugins::Registry *registry = _scope.read(pluginRegistryProvider);
    launchContactUri(
        registry ? registry->get<plugins::UrlLauncher>(plugins::names::kUrlLauncher) : nullptr,
        uri);
}

void ProjectHeaderCard::pickPriority(QWidget *anchor)
{
    const AppLocalizations l10n = pageTexts(this);
    ui::PopupMenu menu(this);
    menu.setObjectName(u"projectPriorityMenu"_s);
    // Each priority's enum number is its item's value, so the number that comes back from choose()
    // converts straight to a priority. The current one has a check in place of the flag: at High
    // the rows show flag, flag, check, flag.
    for (ProjectPriority priority : { ProjectPriority::Low, ProjectPriority::Medium,
             ProjectPriority::High, ProjectPriority::Urgent }) {
        menu.addItem(priority == _project.priority ? u"check"_s : u"flag"_s,
            getLabel(priority, l10n), int(priority),
            QColor::fromRgba(projectPriorityColor(priority)));
    }
    // The card may be replaced while the menu waits for the user. The test order matters: `alive`
    // comes before any use of `_project`, and `chosen` before it is converted. No choice, or the
    // current priority picked again, ends without a write.
    const QPointer<ProjectHeaderCard> alive(this);
    const auto chosen = menu.choose(anchor->mapToGlobal(QPoint(0, anchor->height())));
    if (!alive || !chosen || ProjectPriority(chosen->toInt()) == _project.priority)
        return;
    const auto priority = ProjectPriority(chosen->toInt());
    // The double braces make a JSON object with the one key "priority", not an array; rename()
    // does the same with "title".
    patch({ { "priority", jsonio::wireName(kProjectPriorityNames, priority) } });
}

// Runs as a coroutine that suspends while the dialog is open. The dialog starts with the stored
// title, empty if unset. No result or the same text writes nothing: from "Oak kitchen", "Oak
// kitchen" is dropped and "Walnut kitchen" is sent.
void ProjectHeaderCard::rename()
{
    QPointer<ProjectHeaderCard> self(this);
    runForOwner(this, [this, self]() -> QCoro::Task<> {
        const AppLocalizations l10n = pageTexts(this);
        const QString current = _project.title.value_or(QString());
        auto asking = askProjectText(this,
            { .name = u"projectTitle"_s,
                .title = texts::title(l10n),
                .label = texts::title(l10n),
                .hint = getLocalizedTitle(_project, l10n),
                .text = current });
        const std::optional<QString> title = co_await std::move(asking);
        // `self` is tested first, because the card can be gone after the wait; patch() is reached
        // only past that test.
        if (self && title && *title != current)
            patch({ { "title", title->toStdString() } });
    });
}

// `fields` holds just the keys to change. The task keeps its own copies of the notifier, the id
// and the fields, so it reads nothing from the card while the write runs.
void ProjectHeaderCard::patch(nlohmann::ordered_json fields)
{
    const auto notifier = _scope.notifier(projectsProvider);
    // The card's project follows the write's change notice.
    runAction(this,
        [notifier, id = _project.id, fields]() -> QCoro::Task<void> {
            co_await notifier->patchProject(id, fields);
        },
        { .done = [this] {
            SnackBarHelper::showSuccess(this, texts::changesSavedSuccess(pageTexts(this)));
        } });
}
