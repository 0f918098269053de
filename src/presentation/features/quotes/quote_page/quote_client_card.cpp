/*
 * Builds the card of a quote's client from the client record. The name row is made in any case,
 * while e-mail, phone and address rows depend on the record's fields, and taps go to the callbacks
 * of `actions`.
 */
#include "presentation/features/quotes/quote_page/quote_client_card.h"

#include "core/utils/contact_launcher.h"
#include "core/utils/phone_formatter.h"
#include "data/models/clients/client.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/network_and_sign_in.h"
#include "presentation/common/clients/client_place.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/rows/info_row.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// An empty string counts as not given, so a cleared field leaves no blank row.
bool clientFieldGiven(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}

} // namespace

QWidget *quoteClientCard(const AppLocalizations &l10n, const Client &client,
    const std::optional<QString> &country, QuoteClientActions actions)
{
    auto *rows = new QWidget;
    auto *column = new QVBoxLayout(rows);
    column->setContentsMargins(0, 0, 0, 0);
    // The move empties openClient alone; writeTo and launch are still whole for the rows below.
    auto *name = new InfoRow({ .label = texts::name(l10n),
        .value = client.name,
        .icon = u"person_outline"_s,
        .onTap = std::move(actions.openClient) });
    name->setObjectName(u"quoteClientName"_s);
    column->addWidget(name);
    if (clientFieldGiven(client.email)) {
        // Callback and address are copied into the handler, because the row outlives this call and
        // its references.
        auto *row = new InfoRow({ .label = texts::emailLabel(l10n),
            .value = *client.email,
            .icon = u"email"_s,
            .onTap = [writeTo = actions.writeTo, email = *client.email] { writeTo(email); },
            .copyable = true });
        row->setObjectName(u"quoteClientEmail"_s);
        column->addWidget(row);
    }
    if (clientFieldGiven(client.phone)) {
        // Shown as the country writes it, but dialled from the number as stored.
        auto *row = new InfoRow({ .label = texts::phone(l10n),
            .value = PhoneFormatter::format(client.phone, country),
            .icon = u"phone"_s,
            .onTap = [launch = actions.launch, phone = *client.phone] {
                launch(buildTelephoneUri(phone));
            } });
        row->setObjectName(u"quoteClientPhone"_s);
        column->addWidget(row);
    }
    // The `address` field decides whether there is a row; its text comes from
    // clientAddressLines(), one line for each entry.
    if (clientFieldGiven(client.address)) {
        column->addWidget(new InfoRow({ .label = texts::address(l10n),
            .value = clientAddressLines(client).join(u"\n"_s),
            .icon = u"location_on"_s,
            .maxLines = 3 }));
    }
    auto *card
        = new SectionCard({ .child = rows, .title = texts::client(l10n), .icon = u"person"_s });
    card->setObjectName(u"quoteClientCard"_s);
    return card;
}
