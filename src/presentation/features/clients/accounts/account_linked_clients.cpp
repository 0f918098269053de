/*
 * Shows an account's clients in a card with a search field and a button to add one. The
 * constructor builds the fixed parts once; after that only the rows are replaced. A search text
 * leads to watchClients(), which subscribes to the list for that text, and each notice of the
 * subscription leads to render(). Both build the provider's key from the account's id and the
 * trimmed text, and the two must agree, or the rows drawn would not be the ones watched.
 */
#include "presentation/features/clients/accounts/account_linked_clients.h"

#include "core/route_ids/workspace_route_ids.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/support_reviews_reports.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/common/clients/client_lists_provider.h"
#include "presentation/common/projects/board_views/project_routes_navigation.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/fields/search_field.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/inactive_badge.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/icon_button.h"
#include "ui/card.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kLinkedClientsLoader = 24;
constexpr int kLinkedClientChevron = 18;

// Plain text is set because QLabel otherwise detects markup by itself: a client named "<b>A</b>"
// is shown just as written.
QLabel *linkedClientText(const QString &text, const QString &name, bool muted = false)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    if (muted)
        keepMutedText(label);
    return label;
}

} // namespace

AccountLinkedClients::AccountLinkedClients(
    state::Scope &scope, Account account, std::function<void()> onAddClient, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _account(std::move(account))
{
    setObjectName(u"accountLinkedClients"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    _searchField = new SearchField(texts::searchClients(l10n));
    _searchField->setObjectName(u"accountClientsSearch"_s);
    connect(_searchField, &SearchField::changed, this, [this](const QString &text) {
        _search = text;
        watchClients();
    });
    column->addWidget(_searchField);
    auto *rows = new QWidget;
    _rows = new QVBoxLayout(rows);
    _rows->setContentsMargins(0, 0, 0, 0);
    column->addWidget(rows);
    auto *add = new ui::IconButton(u"add"_s);
    add->setObjectName(u"accountAddClient"_s);
    add->setToolTip(texts::newClient(l10n));
    // The callback may be empty, and calling an empty std::function throws.
    connect(add, &ui::IconButton::clicked, this, [onAddClient] {
        if (onAddClient)
            onAddClient();
    });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _card = new SectionCard(
        { .child = body, .title = title(), .icon = u"people"_s, .trailing = add });
    layout->addWidget(_card);
    // Comes last, as it renders at once and needs the search field and the rows' layout.
    watchClients();
}

QString AccountLinkedClients::title() const
{
    return u"%1 (%2)"_s.arg(texts::linkedClients(pageTexts(this))).arg(_account.clientsCount);
}

// Updates the title and the search field only when the count has changed. The subscription is not
// renewed, so the new account must have the same id as the old one.
void AccountLinkedClients::setAccount(Account account)
{
    // Compared before the assignment, which overwrites the old count.
    const bool sameCount = account.clientsCount == _account.clientsCount;
    _account = std::move(account);
    if (sameCount)
        return;
    _card->setTitle(title());
    // From 8 clients on the field shows. With 7 it stays only while it holds text, since hiding it
    // then would leave a filter the user could not clear.
    _searchField->setVisible(_account.clientsCount >= kSearchFrom || !_search.isEmpty());
}

// Subscribes to the list for the present search, in place of the subscription for the earlier
// text. A search of spaces alone becomes no search, so it uses the same key as an empty field.
void AccountLinkedClients::watchClients()
{
    const QString trimmed = _search.trimmed();
    const AccountClientsKey key { _account.id,
        trimmed.isEmpty() ? std::nullopt : std::optional(trimmed) };
    _clients = state::watch(
        _scope, accountClientsProvider(key), this, [this](const auto &) { render(); });
    // Draws the state for the new key at once, without waiting for its first notice.
    render();
}

void AccountLinkedClients::render()
{
    _searchField->setVisible(_account.clientsCount >= kSearchFrom || !_search.isEmpty());
    // Empties the layout until takeAt() gives null. Every item must hold a widget, as the code
    // calls widget() on it without a test; a stretch or nested layout added here would break that.
    // The taken item belongs to the caller and is deleted by hand.
    while (QLayoutItem *item = _rows->takeAt(0)) {
        item->widget()->deleteLater();
        delete item;
    }
    const AppLocalizations l10n = pageTexts(this);
    const QString trimmed = _search.trimmed();
    const auto clients = _scope.read(accountClientsProvider(
        { _account.id, trimmed.isEmpty() ? std::nullopt : std::optional(trimmed) }));
    // An error counts only once loading has ended, so a new attempt after a failure shows the
    // loader or the clients it already has.
    if (clients.hasError() && !clients.isLoading()) {
        _rows->addWidget(linkedClientText(texts::errorGeneric(l10n), u"accountClientsError"_s));
        return;
    }
    // Only a list without any value shows the loader; a value present during a reload is still
    // drawn.
    if (!clients.hasValue()) {
        _rows->addWidget(new AppLoader(kLinkedClientsLoader), 0, Qt::AlignCenter);
        return;
    }
    // No rows can mean an account without clients or a search without a match, and the text tells
    // the two apart.
    if (clients.value().isEmpty()) {
        _rows->addWidget(linkedClientText(
            trimmed.isEmpty() ? texts::noLinkedClients(l10n) : texts::noResults(l10n),
            u"accountClientsEmpty"_s, true));
        return;
    }
    for (const Client &client : clients.value())
        _rows->addWidget(rowOf(client));
}

QWidget *AccountLinkedClients::rowOf(const Client &client)
{
    auto *row = new ui::Card(ui::Card::Variant::Filled);
    row->setObjectName(u"accountClientRow"_s);
    row->setClickable(true);
    auto *layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(UserAvatar::small(client.avatarUrl.value_or(QString()), client.name));
    auto *lines = new QVBoxLayout;
    auto *first = new QHBoxLayout;
    first->addWidget(linkedClientText(client.name, u"accountClientName"_s));
    if (!client.isActive) {
        first->addWidget(new InactiveBadge(client.deactivationReason.value_or(QString())));
    }
    first->addStretch(1);
    lines->addLayout(first);
    if (client.email && !client.email->isEmpty())
        lines->addWidget(linkedClientText(*client.email, u"accountClientEmail"_s, true));
    layout->addLayout(lines, 1);
    auto *chevron = new QLabel;
    chevron->setPixmap(
        ui::icon(u"chevron_right"_s, ui::theme().colors.onSurfaceVariant, kLinkedClientChevron)
            .pixmap(kLinkedClientChevron, kLinkedClientChevron));
    layout->addWidget(chevron);
    row->contentLayout()->addLayout(layout);
    // The id is copied, because the client belongs to the list read in render() and the click
    // comes long after.
    connect(row, &ui::Card::clicked, this, [this, id = client.id] {
        pushLocation(this, locationOf(routeids::clientDetail, { { u"id", id } }));
    });
    return row;
}
