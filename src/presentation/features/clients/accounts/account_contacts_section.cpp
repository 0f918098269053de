/*
 * Shows an account's contacts in a card and lets the user add, edit and delete them. The contacts
 * provider for the account id is the single source: the section keeps no list of its own, and a
 * change there makes render() throw away the rows and build them again. Dialogs and deletions work
 * on the provider's data, so their results come back to the rows by the same path.
 */
#include "presentation/features/clients/accounts/account_contacts_section.h"

#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activity_workload_catalog_quote.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/contact_import_accounts_client_page.h"
#include "l10n/texts/support_reviews_reports.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/common/clients/contacts_notifiers.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/features/clients/client_page/client_contact_form_dialog.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/popup_menu.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kContactsLoaderSize = 24;

/// The first of cell, phone and second phone that is set.
QString shownNumber(const Contact &contact)
{
    // Empty strings are passed over like unset numbers: with cell unset, phone "" and phone2 "555
    // 0100", the result is "555 0100".
    for (const std::optional<QString> &number : { contact.cell, contact.phone, contact.phone2 })
        if (number && !number->isEmpty())
            return *number;
    return {};
}

// The object name identifies the line's role, and plain text keeps markup in a contact's name or
// title from being interpreted.
QLabel *contactLine(const QString &text, const QString &name, bool muted)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    if (muted)
        keepMutedText(label);
    return label;
}

} // namespace

AccountContactsSection::AccountContactsSection(
    state::Scope &scope, QString accountId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _accountId(std::move(accountId))
{
    setObjectName(u"accountContactsSection"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *body = new QWidget;
    _rows = new QVBoxLayout(body);
    _rows->setContentsMargins(0, 0, 0, 0);
    auto *add = new ui::IconButton(u"add"_s);
    add->setObjectName(u"accountAddContact"_s);
    add->setToolTip(texts::addContact(l10n));
    // An empty optional tells the dialog code that there is no contact to edit, so the same method
    // serves both adding and editing.
    connect(add, &ui::IconButton::clicked, this, [this] { openDialog(std::nullopt); });
    auto *card = new SectionCard(
        { .child = body, .title = texts::contacts(l10n), .icon = u"contacts"_s, .trailing = add });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(card);
    // The subscription is kept in a member so that it lasts as long as the section. render() is
    // also called directly below, so the first state is drawn whatever the watch does at the
    // start.
    _contacts = state::watch(
        scope, accountContactsProvider(_accountId), this, [this](const auto &) { render(); });
    render();
}

// Rebuilds the rows from the provider's current state and shows one of four things: an error with
// a retry button, a loader, a line saying there are no contacts, or one row per contact.
void AccountContactsSection::render()
{
    // takeAt hands over the layout item but not its widget, so both are disposed of here. The
    // widget goes through deleteLater because a rebuild can start while one of its own buttons is
    // still handling a click. Each item in _rows must hold a widget, not a spacer or a nested
    // layout, since widget() is used without a check.
    while (QLayoutItem *item = _rows->takeAt(0)) {
        item->widget()->deleteLater();
        delete item;
    }
    const AppLocalizations l10n = pageTexts(this);
    const auto contacts = _scope.read(accountContactsProvider(_accountId));
    // An error counts once loading has ended. During a retry the code falls through, so the loader
    // appears, or the earlier contacts if the state still has a value.
    if (contacts.hasError() && !contacts.isLoading()) {
        auto *failed = new QWidget;
        auto *column = new QVBoxLayout(failed);
        column->addWidget(contactLine(texts::errorGeneric(l10n), u"accountContactsError"_s, false));
        auto *retry = new ui::Button(texts::retry(l10n), ui::Button::Variant::Text);
        retry->setObjectName(u"accountContactsRetry"_s);
        connect(retry, &ui::Button::clicked, this,
            [this] { _scope.invalidate(accountContactsProvider(_accountId)); });
        column->addWidget(retry, 0, Qt::AlignLeft);
        _rows->addWidget(failed);
        return;
    }
    if (!contacts.hasValue()) {
        _rows->addWidget(new AppLoader(kContactsLoaderSize), 0, Qt::AlignCenter);
        return;
    }
    if (contacts.value().isEmpty()) {
        _rows->addWidget(contactLine(texts::noContactsFound(l10n), u"accountNoContacts"_s, true));
        return;
    }
    for (const Contact &contact : contacts.value())
        _rows->addWidget(rowOf(contact));
}

// Builds one row from the contact's values. The row does not update itself; the next render()
// replaces it.
QWidget *AccountContactsSection::rowOf(const Contact &contact)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *row = new QWidget;
    row->setObjectName(u"accountContactRow"_s);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, ui::theme().spacing.xs, 0, ui::theme().spacing.xs);
    layout->addWidget(UserAvatar::small({}, contact.displayName()), 0, Qt::AlignTop);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(ui::theme().spacing.xxs);
    lines->addWidget(contactLine(contact.displayName(), u"accountContactName"_s, false));
    if (contact.title && !contact.title->isEmpty())
        lines->addWidget(contactLine(*contact.title, u"accountContactTitle"_s, true));
    // The line below dereferences the optional, so hasEmail() must be true only when the e-mail is
    // set.
    if (contact.hasEmail())
        lines->addWidget(contactLine(*contact.email, u"accountContactEmail"_s, false));
    if (contact.hasPhone())
        lines->addWidget(contactLine(shownNumber(contact), u"accountContactPhone"_s, false));
    layout->addLayout(lines, 1);
    auto *menu = new ui::IconButton(u"more_vert"_s);
    menu->setObjectName(u"accountContactMenu"_s);
    // The contact is captured by value, because the list it came from may be replaced before the
    // button is clicked.
    connect(menu, &ui::IconButton::clicked, this, [this, contact, menu] {
        const AppLocalizations menuTexts = pageTexts(this);
        ui::PopupMenu popup(this);
        popup.setObjectName(u"accountContactActions"_s);
        popup.addItem(u"edit"_s, texts::edit(menuTexts), u"edit"_s);
        popup.addDestructiveItem(u"delete_outline"_s, texts::delete_(menuTexts), u"delete"_s);
        // The section can be destroyed while the menu is open, so the pointer is tested before any
        // member is used. An empty choice means that nothing was picked.
        const QPointer<AccountContactsSection> alive(this);
        const std::optional<QVariant> chosen
            = popup.choose(menu->mapToGlobal(QPoint(0, menu->height())));
        if (!alive || !chosen)
            return;
        // These values are the ones given to addItem and addDestructiveItem above; both places
        // must change together.
        if (chosen->toString() == u"edit"_s)
            openDialog(contact);
        else if (chosen->toString() == u"delete"_s)
            confirmDelete(contact);
    });
    layout->addWidget(menu, 0, Qt::AlignTop);
    return row;
}

void AccountContactsSection::openDialog(std::optional<Contact> contact)
{
    // The notifier's write settles the contacts it changed; nothing else to reload here.
    ClientContactFormDialog::open(
        this, _scope, _accountId, std::move(contact), {}, ContactOwner::account);
}

// Asks first and deletes only from the confirmation's callback. The row is not removed by hand: it
// disappears when the provider reports the changed list.
void AccountContactsSection::confirmDelete(const Contact &contact)
{
    const AppLocalizations l10n = pageTexts(this);
    ConfirmationDialog::askThen(this, texts::deleteContact(l10n), texts::confirmDeleteContact(l10n),
        ConfirmationDialog::deleteOptions(this), [this, contact] {
            const auto contacts = _scope.notifier(accountContactsProvider(_accountId));
            const QString id = contact.id;
            // The task holds its own copies of the notifier and the id, so the deletion itself
            // does not use the section. The section is needed again for the success message.
            runAction(this,
                [contacts, id]() -> QCoro::Task<void> { co_await contacts->deleteContact(id); },
                { .done = [this] {
                    SnackBarHelper::showSuccess(this, texts::contactDeleted(pageTexts(this)));
                } });
        });
}
