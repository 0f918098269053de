/*
 * Shows how to reach a client and lists its contact people, with actions on each. The client's own
 * lines are built once from the copy of the client held here, while the list is redrawn by
 * renderContacts whenever the contacts provider reports a change. User actions flow the other way:
 * a row's menu leads to the form, to setPrimary or to a confirmed delete, and the writes go
 * through the provider's notifier, not into the widgets. Tapping a client line hands the stored
 * text to the launcher or the email actions.
 */
#include "presentation/features/clients/client_page/client_contacts_card.h"

#include "core/config/outside_services.h"
#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/contact_launcher.h"
#include "core/utils/phone_formatter.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activity_workload_catalog_quote.h"
#include "l10n/texts/client_screens.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/contact_import_accounts_client_page.h"
#include "l10n/texts/email_look_mail_server_calendar_sync.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/common/clients/client_lookups_provider.h"
#include "presentation/common/clients/contacts_notifiers.h"
#include "presentation/common/company/company_country.h"
#include "presentation/common/email/email_action_sheet.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/rows/info_row.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/status_badge.h"
#include "presentation/features/clients/client_page/client_contact_form_dialog.h"
#include "presentation/features/clients/client_page/client_page_parts.h"

#include "plugins/url_launcher.h"
#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/divider.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Absent and empty count as the same thing, so a field saved as "" gives no line.
bool isSet(const std::optional<QString> &value)
{
    return value && !value->isEmpty();
}

/// The first of the contact's phones that holds a text: cell, phone, second phone.
QString firstContactPhone(const Contact &contact)
{
    // With an empty cell and a phone of "555", the cell is passed over and "555" is returned; the
    // second phone is not looked at.
    for (const std::optional<QString> &phone : { contact.cell, contact.phone, contact.phone2 })
        if (isSet(phone))
            return *phone;
    return {};
}

} // namespace

ClientContactsCard::ClientContactsCard(
    state::Scope &scope, Client client, plugins::UrlLauncher *launcher, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _client(std::move(client))
    , _launcher(launcher)
    , _contacts(nullptr)
{
    setObjectName(u"clientContactsCard"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *body = new QWidget;
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.sm);
    // Needs _client, which the initialiser list has already filled. These lines are not redrawn
    // with the contacts, so an edited client shows only in a newly built card.
    layout->addWidget(buildClientLines());
    auto *list = new QWidget;
    // The outer layout stays for the card's life; renderContacts replaces only what is inside it.
    // It must exist before the first call to renderContacts below.
    _contacts = new QVBoxLayout(list);
    _contacts->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list);

    auto *add = new ui::IconButton(u"add"_s);
    add->setObjectName(u"clientAddContact"_s);
    add->setToolTip(texts::addContact(l10n));
    connect(add, &ui::IconButton::clicked, this, [this] { showContactForm(std::nullopt); });
    auto *card = new SectionCard(
        { .child = body, .title = texts::contacts(l10n), .icon = u"contacts"_s, .trailing = add });
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card);

    // The callback ignores the value it is given, because renderContacts reads the provider
    // itself; the same function thus serves the first drawing and the later ones.
    _watch = state::watch(scope, clientContactsCrudProvider(_client.id), this,
        [this](const auto &) { renderContacts(); });
    // Draws the current state straight away, be it loading, failed or already listed.
    renderContacts();
}

ClientContactsCard::~ClientContactsCard() = default;

QWidget *ClientContactsCard::buildClientLines()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    auto *holder = new QWidget;
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.sm);
    // A second phone alone gives no way to reach the client worth showing.
    if (!isSet(_client.email) && !isSet(_client.phone) && !isSet(_client.cell)) {
        auto *none = clientPageLine(texts::noContactInfo(l10n), true);
        none->setObjectName(u"clientNoContactInfo"_s);
        layout->addWidget(none);
        layout->addSpacing(ui::theme().spacing.xs);
        auto *edit = new ui::Button(texts::edit(l10n), ui::Button::Variant::Outlined);
        edit->setObjectName(u"clientContactInfoEdit"_s);
        edit->setIconName(u"edit"_s);
        connect(edit, &ui::Button::clicked, this, &ClientContactsCard::editClient);
        layout->addWidget(edit, 0, Qt::AlignLeft);
        return holder;
    }
    // Captures by reference, so this helper may be used only within this function. The tap
    // handlers passed to it are different: they outlive the call and therefore capture `this` and
    // read _client when tapped.
    const auto addLine
        = [&](const std::optional<QString> &value, const QString &label, const QString &shown,
              const QString &icon, const QString &name, std::function<void()> onTap) {
              // The tap handlers below dereference their field without a test; they rely on this
              // return, which makes a row only for a field that holds a text.
              if (!isSet(value))
                  return;
              auto *row = new InfoRow(
                  { .label = label, .value = shown, .icon = icon, .onTap = std::move(onTap) });
              row->setObjectName(name);
              layout->addWidget(row);
          };
    const Client &client = _client;
    // The country serves the shown form of the numbers only; a tap passes on the number as stored.
    const std::optional<QString> country = companyCountryCode(_scope);
    addLine(client.email, texts::clientEmailLabel(l10n), client.email.value_or(QString()),
        u"email"_s, u"clientEmailLine"_s, [this] { launchEmail(*_client.email); });
    addLine(client.phone, texts::phone(l10n), PhoneFormatter::format(client.phone, country),
        u"phone"_s, u"clientPhoneLine"_s, [this] { launchPhone(*_client.phone); });
    addLine(client.phone2, texts::phone(l10n) + u" 2"_s,
        PhoneFormatter::format(client.phone2, country), u"phone"_s, u"clientPhone2Line"_s,
        [this] { launchPhone(*_client.phone2); });
    // The cell line opens a WhatsApp chat, whereas the two phone lines start a call.
    addLine(client.cell, texts::cellPhone(l10n), PhoneFormatter::format(client.cell, country),
        u"smartphone"_s, u"clientCellLine"_s, [this] { launchWhatsApp(*_client.cell); });
    return holder;
}

// Redraws the list from the provider's current state, with four outcomes: an error with a retry
// button, a loader, nothing for an empty list, or a divider followed by one row per contact.
void ClientContactsCard::renderContacts()
{
    const AppLocalizations l10n = pageTexts(this);
    QVBoxLayout *layout = renewCardContent(_contacts, _contactList);
    const auto contacts = _scope.read(clientContactsCrudProvider(_client.id));
    // An error counts only when there is no value to show. If a reload fails while an earlier list
    // is still held, that list stays on screen.
    if (contacts.hasError() && !contacts.hasValue()) {
        auto *error = clientPageLine(texts::clientPageError(l10n));
        error->setObjectName(u"clientContactsError"_s);
        error->setAlignment(Qt::AlignCenter);
        layout->addWidget(error);
        auto *retry = new ui::Button(texts::retry(l10n), ui::Button::Variant::Text);
        retry->setObjectName(u"clientContactsRetry"_s);
        // Retrying does not load anything here: it invalidates the provider, and the watch set up
        // in the constructor redraws the card.
        connect(retry, &ui::Button::clicked, this,
            [this] { _scope.invalidate(clientContactsCrudProvider(_client.id)); });
        layout->addWidget(retry, 0, Qt::AlignHCenter);
        return;
    }
    // Neither an error nor a value means the first load is still running.
    if (!contacts.hasValue()) {
        layout->addWidget(new AppLoader(40), 0, Qt::AlignHCenter);
        return;
    }
    const QList<Contact> listed = contacts.value();
    // Returning before the divider avoids a line with nothing under it.
    if (listed.isEmpty())
        return;
    layout->addWidget(new ui::Divider);
    for (const Contact &contact : listed)
        layout->addWidget(contactRow(contact));
}

// Lays out one contact as avatar, text lines and menu button. The title, email and phone lines are
// added only when present, so the row's height varies and the avatar and button are aligned to the
// top.
QWidget *ClientContactsCard::contactRow(const Contact &contact)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *row = new QWidget;
    row->setObjectName(u"clientContact_"_s + contact.id);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, ui::theme().spacing.xs, 0, ui::theme().spacing.xs);
    layout->setSpacing(ui::theme().spacing.md);
    layout->addWidget(UserAvatar::medium(QString(), contact.displayName()), 0, Qt::AlignTop);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(ui::theme().spacing.xxs);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(ui::theme().spacing.sm);
    auto *name = clientPageLine(contact.displayName());
    name->setFont(ui::theme().font(ui::theme().text.titleSmall));
    titleRow->addWidget(name);
    if (contact.isPrimary) {
        auto *badge = new StatusBadge(
            { .label = texts::primary(l10n), .variant = BadgeVariant::info, .uppercase = true });
        badge->setObjectName(u"clientContactPrimary"_s);
        titleRow->addWidget(badge);
    }
    titleRow->addStretch(1);
    lines->addLayout(titleRow);
    if (isSet(contact.title))
        lines->addWidget(clientPageLine(*contact.title, true));
    if (contact.hasEmail())
        lines->addWidget(clientPageLine(*contact.email));
    if (contact.hasPhone())
        lines->addWidget(clientPageLine(firstContactPhone(contact)));
    layout->addLayout(lines, 1);
    auto *more = new ui::IconButton(u"more_vert"_s);
    more->setObjectName(u"clientContactMenu"_s);
    // The contact is captured by value: the reference points into renderContacts' local list,
    // which is gone by the time the button is clicked.
    connect(more, &ui::IconButton::clicked, this,
        [this, contact, more] { showContactMenu(contact, more); });
    layout->addWidget(more, 0, Qt::AlignTop);
    return row;
}

void ClientContactsCard::showContactMenu(const Contact &contact, QWidget *anchor)
{
    const AppLocalizations l10n = pageTexts(this);
    // The third text of an entry is the value compared after the choice, so it must match the
    // strings below; it is not translated, unlike the label.
    QList<RecordMenuEntry> entries { { u"edit"_s, texts::edit(l10n), u"edit"_s } };
    // A contact that is already primary is not offered this entry.
    if (!contact.isPrimary)
        entries.append({ u"star"_s, texts::setPrimary(l10n), u"set_primary"_s });
    entries.append({ u"delete"_s, texts::delete_(l10n), u"delete"_s, true });
    // A result that matches none of the three values leads to no action.
    const QString value = chooseRecordAction(anchor, u"clientContactActions"_s, entries, this);
    if (value == u"edit")
        showContactForm(contact);
    else if (value == u"set_primary")
        setPrimaryContact(contact);
    else if (value == u"delete")
        confirmDeleteContact(contact);
}

void ClientContactsCard::showContactForm(std::optional<Contact> contact)
{
    // The notifier reloads the list after its own writes; nothing else to refresh here.
    ClientContactFormDialog::open(this, _scope, _client.id, std::move(contact), {});
}

void ClientContactsCard::setPrimaryContact(const Contact &contact)
{
    const auto notifier = _scope.notifier(clientContactsCrudProvider(_client.id));
    const QString id = contact.id;
    // The task holds the notifier and the id by value and does not capture the card; only the
    // success message needs it.
    runAction(this, [notifier, id]() -> QCoro::Task<void> { co_await notifier->setPrimary(id); },
        { .done = [this] {
            SnackBarHelper::showSuccess(this, texts::contactUpdated(pageTexts(this)));
        } });
}

void ClientContactsCard::confirmDeleteContact(const Contact &contact)
{
    const AppLocalizations l10n = pageTexts(this);
    // Nothing is deleted until the question is confirmed. The callback keeps its own copy of the
    // contact, since the one passed in may be gone when the answer comes.
    ConfirmationDialog::askThen(this, texts::deleteContact(l10n), texts::confirmDeleteContact(l10n),
        ConfirmationDialog::deleteOptions(this), [this, contact] {
            const auto notifier = _scope.notifier(clientContactsCrudProvider(_client.id));
            const QString id = contact.id;
            runAction(this,
                [notifier, id]() -> QCoro::Task<void> { co_await notifier->deleteContact(id); },
                { .done = [this] {
                    SnackBarHelper::showSuccess(this, texts::contactDeleted(pageTexts(this)));
                } });
        });
}

void ClientContactsCard::launchPhone(const QString &number)
{
    // The stored number is used as it is, not the formatted text of the line.
    launchContactUri(_launcher, QUrl(u"tel:"_s + number));
}

void ClientContactsCard::launchWhatsApp(const QString &number)
{
    static const QRegularExpression notDigit(u"[^0-9]"_s);
    // Keeps the digits alone, so "+1 (555) 010-0199" becomes "15550100199". No country code is
    // added: a number stored without one goes into the chat address without one. The text is
    // copied first because remove() changes the string it is called on.
    const QString digits = QString(number).remove(notDigit);
    launchContactUri(_launcher, QUrl(OutsideServices::whatsappChatAddress() + digits));
}

void ClientContactsCard::launchEmail(const QString &address)
{
    // Offers the email actions for the address rather than opening a mail link directly; the
    // launcher is passed along so that they use the same one as the card.
    showEmailActions(this, address, { .launcher = _launcher });
}

void ClientContactsCard::editClient()
{
    // When no router is found for this widget, the tap does nothing. Otherwise the edit page is
    // pushed, with the client's id in its location.
    if (router::Router *router = routerOf(this))
        pushPage(*router, locationOf(routeids::clientEdit, { { u"id", _client.id } }));
}
