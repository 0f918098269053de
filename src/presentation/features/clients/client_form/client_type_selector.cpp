/*
 * Shows two tiles for the client type and reports a click on either one to the owner. The click
 * handler does not move the selection: that happens in setType(), which the owner calls with the
 * type that applies, also once at the start, since the constructor selects neither.
 */
#include "presentation/features/clients/client_form/client_type_selector.h"

#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/quickbooks_accounting.h"
#include "l10n/texts/shared_view_invoice_field_work_texts.h"

#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QHBoxLayout>

using namespace Qt::StringLiterals;

ClientTypeSelector::ClientTypeSelector(
    const AppLocalizations &l10n, std::function<void(ClientType)> onChanged, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"clientTypeSelector"_s);
    const auto option = [&](const QString &name, const QString &title, const QString &text,
                            const QString &icon, ClientType type) {
        auto *tile = new ui::ListTile(title, text);
        tile->setObjectName(name);
        tile->setLeadingIcon(icon);
        // The callback is copied into each connection because the constructor's parameter is gone
        // by the time of a click. It is called untested, so it must be set.
        connect(tile, &ui::ListTile::clicked, this, [onChanged, type] { onChanged(type); });
        return tile;
    };
    _dealer = option(u"clientTypeDealer"_s, texts::dealerTypeDealer(l10n),
        texts::dealerDescription(l10n), u"storefront"_s, ClientType::Dealer);
    _customer = option(u"clientTypeCustomer"_s, texts::customer(l10n),
        texts::customerDescription(l10n), u"person"_s, ClientType::Customer);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.sm);
    row->addWidget(_dealer, 1);
    row->addWidget(_customer, 1);
}

void ClientTypeSelector::setType(ClientType type)
{
    // Both tiles are set on each call, so that selecting one clears the other.
    _dealer->setSelected(type == ClientType::Dealer);
    _dealer->setTrailingIcon(type == ClientType::Dealer ? u"check_circle"_s : QString());
    _customer->setSelected(type == ClientType::Customer);
    _customer->setTrailingIcon(type == ClientType::Customer ? u"check_circle"_s : QString());
}
