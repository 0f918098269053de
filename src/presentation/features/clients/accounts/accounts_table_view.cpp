/*
 * Shows a fixed set of accounts as a table and reports what the user does through signals.
 * Accounts, selected ids and country are copied in and stay unchanged, so a new selection or
 * filter needs a new view. VirtualTable asks for rows by number, and cells() makes the widgets of
 * each from _accounts.
 */
#include "presentation/features/clients/accounts/accounts_table_view.h"

#include "core/utils/phone_formatter.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/accounts_screens.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "presentation/common/tables/crm_table_cells.h"
#include "presentation/common/widgets/fields/select_all_checkbox.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/tables/virtual_table.h"
#include "presentation/features/clients/accounts/account_badges.h"

#include "ui/buttons/icon_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Widths are in pixels. The check column's width also serves the menu column at the other end.
constexpr int kAccountCheckColumn = 48;
constexpr int kAccountBadgeColumn = 100;
constexpr int kAccountClientsColumn = 72;
constexpr int kAccountMenuIcon = 18;
// A radius, so the avatar is 28 pixels across.
constexpr qreal kAccountRowAvatarRadius = 14;

QWidget *nameCell(const Account &account)
{
    auto *avatar = new UserAvatar({ .avatarUrl = account.avatarUrl.value_or(QString()),
        .name = account.name,
        .radius = kAccountRowAvatarRadius });
    QLabel *name = tableCellText(account.name, true);
    name->setObjectName(u"accountRowName"_s);
    return tableCellRow({ avatar, name }, 1);
}

} // namespace

AccountsTableView::AccountsTableView(QList<Account> accounts, QStringList selectedIds,
    std::optional<QString> country, QWidget *parent)
    : QWidget(parent)
    , _accounts(std::move(accounts))
    , _selectedIds(std::move(selectedIds))
    , _country(std::move(country))
{
    setObjectName(u"accountsTableView"_s);
    // The accounts page passes no parent, in which case the texts are looked up from the view
    // itself.
    const AppLocalizations l10n = pageTexts(parent ? parent : this);
    // The box gets its state once, as ticked rows out of all rows, for example 2 of 5; later
    // changes show in the next view that is built.
    auto *selectAll = new SelectAllCheckbox(
        selectedRows(), int(_accounts.size()), [this](bool checked) { emit allChecked(checked); });
    selectAll->setObjectName(u"accountsSelectAll"_s);
    VirtualTableOptions options;
    // These nine columns must match the nine widgets of cells() in number and order. A column has
    // either a fixed width and weight 0 or no width and a weight: name and e-mail 3, phone and
    // city 2.
    options.columns = { { selectAll, kAccountCheckColumn, 0 },
        { tableHeaderText(texts::name(l10n)), std::nullopt, 3 },
        { tableHeaderText(texts::type(l10n)), kAccountBadgeColumn, 0 },
        { tableHeaderText(texts::status(l10n)), kAccountBadgeColumn, 0 },
        { tableHeaderText(texts::accountEmailLabel(l10n)), std::nullopt, 3 },
        { tableHeaderText(texts::phone(l10n)), std::nullopt, 2 },
        { tableHeaderText(texts::city(l10n)), std::nullopt, 2 },
        { tableHeaderText(texts::clients(l10n), Qt::AlignRight), kAccountClientsColumn, 0 },
        { nullptr, kAccountCheckColumn, 0 } };
    options.rowCount = int(_accounts.size());
    // The row numbers in these callbacks index _accounts directly, so the list must keep its order
    // and size while the table exists.
    options.cellsBuilder = [this](int row) { return cells(row); };
    options.onRowTap = [this](int row) { emit accountOpened(_accounts.at(row)); };
    options.onRowContextMenu
        = [this](int row, const QPoint &at) { emit accountMenuRequested(_accounts.at(row), at); };
    options.isRowSelected = [this](int row) { return _selectedIds.contains(_accounts.at(row).id); };
    _table = new VirtualTable(std::move(options));
    _table->setObjectName(u"accountsTable"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_table);
}

// Counts rows, not ids, because the selection can hold accounts the filter hides: with 3 selected
// ids of which 2 are among 5 rows, the result is 2. Using the number of ids would make the header
// box wrong.
int AccountsTableView::selectedRows() const
{
    return int(std::count_if(_accounts.cbegin(), _accounts.cend(),
        [this](const Account &account) { return _selectedIds.contains(account.id); }));
}

QList<QWidget *> AccountsTableView::cells(int row) const
{
    if (row < 0 || row >= _accounts.size())
        return {};
    const AppLocalizations l10n = pageTexts(this);
    const Account &account = _accounts.at(row);
    // The table asks for cells through a const method, but emitting these signals needs a
    // non-const object.
    auto *self = const_cast<AccountsTableView *>(this);
    QWidget *check = selectableTableCheckboxCell(
        [self, id = account.id](bool checked) { emit self->checkChanged(id, checked); },
        _selectedIds.contains(account.id));
    check->setObjectName(u"accountRowCheck"_s);
    // An account without a type still gets an empty cell, or the cells after it would move one
    // column to the left.
    QWidget *type = account.type ? tableCellRow({ accountTypeBadge(l10n, *account.type) }, -1)
                                 : tableCellText(QString());
    QLabel *clients = tableCellText(QString::number(account.clientsCount));
    clients->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *menu = new ui::IconButton(u"more_vert"_s);
    menu->setObjectName(u"accountRowActions"_s);
    menu->setIconSize(QSize(kAccountMenuIcon, kAccountMenuIcon));
    menu->setToolTip(texts::actions(l10n));
    // The menu opens at the button's lower left corner, in screen coordinates. The button is also
    // the context of the connection, which therefore ends with it.
    QObject::connect(menu, &ui::IconButton::clicked, menu, [self, account, menu] {
        emit self->accountMenuRequested(account, menu->mapToGlobal(QPoint(0, menu->height())));
    });
    // Missing values become empty texts, and the phone is formatted only when there is one, read
    // with the company's country.
    return { check, nameCell(account), type,
        tableCellRow({ accountStatusBadge(l10n, account.status.value_or(QString())) }, -1),
        tableCellText(account.email.value_or(QString())),
        tableCellText(account.phone ? PhoneFormatter::format(account.phone, _country) : QString()),
        tableCellText(account.city.value_or(QString())), clients, menu };
}
