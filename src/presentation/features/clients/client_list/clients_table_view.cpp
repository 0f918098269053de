/*
 * Shows a loaded list of clients in a virtual table and reports what the user does with it by
 * signals, changing neither clients nor selection itself. The constructor fixes the columns for a
 * narrow or a wide layout and hands the table callbacks that take a row number; each looks that
 * row up in the current client list, so the list and the table's row count must move together.
 * Cells are built one row at a time, as widgets where something is clicked or decorated and as
 * plain text elsewhere. The selected ids are set at construction and stay as they are when more
 * clients are appended.
 */
#include "presentation/features/clients/client_list/clients_table_view.h"

#include "core/utils/phone_formatter.h"
#include "data/labels/client_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "presentation/common/audit/elided_line.h"
#include "presentation/common/payments/quickbooks_sync_badge.h"
#include "presentation/common/tables/crm_table_cells.h"
#include "presentation/common/widgets/fields/select_all_checkbox.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "presentation/common/widgets/status/inactive_badge.h"
#include "presentation/common/widgets/tables/virtual_table.h"
#include "presentation/common/widgets/tables/virtual_table_row.h"
#include "presentation/features/clients/client_list/client_tags_display.h"

#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The menu column at the far end uses this width too, so a change here moves both ends of the row.
constexpr int kClientCheckColumn = 48;
constexpr int kClientTypeColumn = 100;
constexpr int kClientProjectsColumn = 72;
constexpr int kClientMenuIcon = 18;
constexpr qreal kClientRowAvatarRadius = 14;

// Dealers get the tertiary colours and any other type the secondary ones. The colours are passed
// as functions that look up the theme, not as fixed values.
PillLabel *clientTypeChip(const Client &client, const AppLocalizations &l10n)
{
    auto *type = client.type == ClientType::Dealer
        ? new PillLabel([] { return ui::theme().colors.tertiaryContainer; },
            [] { return ui::theme().colors.onTertiaryContainer; })
        : new PillLabel([] { return ui::theme().colors.secondaryContainer; },
            [] { return ui::theme().colors.onSecondaryContainer; });
    type->setObjectName(u"clientRowType"_s);
    // As wide as its text, at the start of its cell.
    type->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    type->setTextFormat(Qt::PlainText);
    // The font has to be set before the label is measured below: fontMetrics() follows the font in
    // force, and a cut worked out for another size would end too early or too late.
    type->setFont(ui::theme().font(ui::theme().text.labelSmall));
    // A label longer than the type column ends in an ellipsis, whole in its tooltip.
    const QMargins padding = type->contentsMargins();
    // What is left for the text once the cell's and the pill's own margins are off: with an inner
    // width of 84 and 8 of padding on each side, for instance, 68 pixels.
    const int room
        = VirtualTableRow::innerWidth(kClientTypeColumn) - padding.left() - padding.right();
    const QString label = clientTypeLabel(client.type, l10n);
    const QString shown = type->fontMetrics().elidedText(label, Qt::ElideRight, room);
    type->setText(shown);
    if (shown != label)
        type->setToolTip(label);
    return type;
}

// The picture, the name and its marks; `typeMark` (narrow rows, which have no type column)
// follows the name.
QWidget *clientNameCell(const Client &client, bool quickBooksConnected, QWidget *typeMark)
{
    // The picture and the name come first, so the name is at index 1 whichever marks follow it.
    QList<QWidget *> parts { new UserAvatar({ .avatarUrl = client.avatarUrl.value_or(QString()),
        .name = client.name,
        .radius = kClientRowAvatarRadius }) };
    auto *name = new ElidedLine(client.name);
    QFont font = name->font();
    font.setWeight(QFont::DemiBold);
    name->setFont(font);
    name->setObjectName(u"clientRowName"_s);
    parts.append(name);
    if (typeMark)
        parts.append(typeMark);
    if (!client.isActive)
        parts.append(new InactiveBadge(client.deactivationReason.value_or(QString())));
    // A connected company is not enough: a client with neither a sync status nor a customer id
    // gets no badge.
    if (quickBooksConnected && (client.quickbooksSyncStatus || client.quickbooksCustomerId))
        parts.append(QuickbooksSyncBadge::forClient(client.quickbooksCustomerId,
            client.quickbooksLastSyncedAt, client.quickbooksSyncStatus, { .compact = true }));
    return tableCellRow(parts, 1);
}

// A cell of plain text, painted by its row.
VirtualTableCell plainText(const QString &text, Qt::Alignment alignment = Qt::AlignLeft)
{
    return { .text = { .text = text, .alignment = alignment } };
}

} // namespace

// The clients and the selected ids are moved into their members before the body runs, which
// selectedRows() relies on when it counts for the header box.
ClientsTableView::ClientsTableView(state::PagedItems<Client> clients, QStringList selectedIds,
    bool quickBooksConnected, bool narrow, std::optional<QString> country, QWidget *parent)
    : QWidget(parent)
    , _clients(std::move(clients))
    , _selectedIds(std::move(selectedIds))
    , _quickBooksConnected(quickBooksConnected)
    , _narrow(narrow)
    , _country(std::move(country))
{
    setObjectName(u"clientsTableView"_s);
    const AppLocalizations l10n = pageTexts(parent ? parent : this);
    auto *selectAll = new SelectAllCheckbox(
        selectedRows(), int(_clients.size()), [this](bool checked) { emit allChecked(checked); });
    selectAll->setObjectName(u"clientsSelectAll"_s);
    VirtualTableOptions options;
    // Both column lists must match, in number and order, what cells() returns for the same layout:
    // four narrow, nine wide. The columns with a set width take 48 + 72 + 48 = 168 pixels narrow
    // and 48 + 100 + 72 + 48 = 268 wide.
    if (_narrow)
        options.columns = { { selectAll, kClientCheckColumn, 0 },
            { tableHeaderText(texts::name(l10n)), std::nullopt, 1 },
            { tableHeaderText(texts::projects(l10n), Qt::AlignRight), kClientProjectsColumn, 0 },
            { nullptr, kClientCheckColumn, 0 } };
    else
        options.columns = { { selectAll, kClientCheckColumn, 0 },
            { tableHeaderText(texts::name(l10n)), std::nullopt, 3 },
            { tableHeaderText(texts::type(l10n)), kClientTypeColumn, 0 },
            { tableHeaderText(u"Email"_s), std::nullopt, 3 },
            { tableHeaderText(texts::phone(l10n)), std::nullopt, 2 },
            { tableHeaderText(texts::city(l10n)), std::nullopt, 2 },
            { tableHeaderText(texts::projects(l10n), Qt::AlignRight), kClientProjectsColumn, 0 },
            { tableHeaderText(texts::tags(l10n)), std::nullopt, 2 },
            { nullptr, kClientCheckColumn, 0 } };
    options.rowCount = int(_clients.size());
    // The callbacks capture the view and not the list, so after appendClients() they read the new
    // list without being set again.
    options.paintedCellsBuilder = [this](int row) { return cells(row); };
    options.onRowTap = [this](int row) { emit clientOpened(_clients.at(row)); };
    options.onRowContextMenu
        = [this](int row, const QPoint &at) { emit clientMenuRequested(_clients.at(row), at); };
    options.isRowSelected = [this](int row) { return _selectedIds.contains(_clients.at(row).id); };
    _table = new VirtualTable(std::move(options));
    _table->setObjectName(u"clientsTable"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_table);
}

void ClientsTableView::appendClients(state::PagedItems<Client> clients)
{
    // The list is replaced before the table grows. Going from 50 to 100 clients, a request for row
    // 50 made while the old list was in place would get no cells.
    _clients = std::move(clients);
    _table->grow(int(_clients.size()));
}

// Counts the loaded clients that are selected, not the ids: with three ids selected and one of
// them not loaded, the result is 2. An empty list gives 0.
int ClientsTableView::selectedRows() const
{
    return int(std::count_if(_clients.cbegin(), _clients.cend(),
        [this](const Client &client) { return _selectedIds.contains(client.id); }));
}

QList<VirtualTableCell> ClientsTableView::cells(int row) const
{
    if (row < 0 || row >= _clients.size())
        return {};
    const AppLocalizations l10n = pageTexts(this);
    const Client &client = _clients.at(row);
    // Signals are not const, while this method is, so the lambdas emit through a non-const pointer
    // to the same view.
    auto *self = const_cast<ClientsTableView *>(this);
    // The id is copied into the lambda because `client` refers into the list, which
    // appendClients() replaces while this box may still be on screen.
    QWidget *check = selectableTableCheckboxCell(
        [self, id = client.id](bool checked) { emit self->checkChanged(id, checked); },
        _selectedIds.contains(client.id));
    check->setObjectName(u"clientRowCheck"_s);
    // Active projects before all projects: 3 active out of 12 reads "3/12".
    const VirtualTableCell projects = plainText(
        u"%1/%2"_s.arg(client.activeProjectsCount).arg(client.projectsCount), Qt::AlignRight);
    auto *menu = new ui::IconButton(u"more_vert"_s);
    menu->setObjectName(u"clientRowActions"_s);
    menu->setIconSize(QSize(kClientMenuIcon, kClientMenuIcon));
    menu->setToolTip(texts::options(l10n));
    // The lambda holds its own copy of the client, for the same reason as the check box. The menu
    // is asked for at the button's lower left corner: a button 32 high at (900, 200) on the screen
    // gives (900, 232).
    QObject::connect(menu, &ui::IconButton::clicked, menu, [self, client, menu] {
        emit self->clientMenuRequested(client, menu->mapToGlobal(QPoint(0, menu->height())));
    });
    // The narrow row returns before the tags and the type chip of the wide row are made, so no
    // widget is created without a cell to take it.
    if (_narrow) {
        // Only dealers are marked: a customer chip on every row would take the name's room.
        QWidget *dealer
            = client.type == ClientType::Dealer ? clientTypeChip(client, l10n) : nullptr;
        return { { check }, { clientNameCell(client, _quickBooksConnected, dealer) }, projects,
            { menu } };
    }
    const VirtualTableCell tags = client.tags.isEmpty()
        ? plainText(QString())
        : VirtualTableCell { .widget = new ClientTagsDisplay(l10n, client.tags) };
    return { { check }, { clientNameCell(client, _quickBooksConnected, nullptr) },
        { clientTypeChip(client, l10n) }, plainText(client.email.value_or(QString())),
        plainText(client.phone ? PhoneFormatter::format(client.phone, _country) : QString()),
        plainText(client.city.value_or(QString())), projects, tags, { menu } };
}
