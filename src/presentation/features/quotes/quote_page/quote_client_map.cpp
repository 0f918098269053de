/*
 * Builds a card with a fixed picture of the client's place on a map, and hands a link for an
 * outside map to the caller's callback when it is tapped. The card is built in one pass, header,
 * map and then address, and the caller gets null instead when there is nothing to pin.
 */
#include "presentation/features/quotes/quote_page/quote_client_map.h"

#include "data/models/clients/client.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/clients_accounts.h"
#include "presentation/common/clients/client_place.h"
#include "presentation/common/maps/universal_map.h"
#include "presentation/common/widgets/images/icon_view.h"

#include "ui/card.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

constexpr int kQuoteMapHeight = 200;
constexpr double kQuoteMapZoom = 15;

} // namespace

QWidget *quoteClientMap(const AppLocalizations &l10n, const Client &client,
    const std::function<void(const QUrl &link)> &launch)
{
    // The test is for presence, not for the value: a latitude of 0, on the equator, still gets its
    // map. One coordinate without the other gives none.
    if (!client.latitude || !client.longitude)
        return nullptr;
    const double latitude = *client.latitude;
    const double longitude = *client.longitude;
    auto *card = new ui::Card(ui::Card::Variant::Outlined);
    card->setObjectName(u"quoteClientMap"_s);
    auto *header = new QHBoxLayout;
    header->setSpacing(ui::theme().spacing.sm);
    header->addWidget(new IconView(u"map"_s, 20, ui::theme().colors.primary));
    auto *title = new QLabel(texts::location(l10n));
    title->setFont(ui::theme().font(ui::theme().text.titleSmall.withWeight(600)));
    header->addWidget(title, 1);
    card->contentLayout()->addLayout(header);
    // The map does not pan or zoom under the pointer, so a tap on it can mean one thing, opening
    // the outside map. `launch` is copied into the handler because the reference ends with this
    // call.
    auto *map = new UniversalMap({ .latitude = latitude,
        .longitude = longitude,
        .zoom = kQuoteMapZoom,
        .markers = { ui::MapMarkerData { .id = client.id,
            .position = { latitude, longitude },
            .title = client.name,
            .color = ui::theme().colors.primary } },
        .showZoomControls = true,
        .interactive = false,
        .onTap
        = [launch, latitude, longitude] { launch(clientMapSearchLink(latitude, longitude)); } });
    map->setObjectName(u"quoteClientMapView"_s);
    map->setFixedHeight(kQuoteMapHeight);
    card->contentLayout()->addWidget(map);
    // The address label is optional; the pin needs the coordinates alone.
    if (client.formattedAddress) {
        auto *address = new QLabel(*client.formattedAddress);
        address->setObjectName(u"quoteClientMapAddress"_s);
        address->setWordWrap(true);
        address->setFont(ui::theme().font(ui::theme().text.bodySmall));
        card->contentLayout()->addWidget(address);
    }
    return card;
}
