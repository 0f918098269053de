/*
 * Shows a client's coordinates on a map card and turns them into a link for an outside map
 * service. The free functions do the work and can be used without the card: one tests for
 * coordinates, one builds the link, one wraps it in a callback and one makes the map.
 * ClientMapCard joins them, giving marker and button the same callback. Check clientHasLocation()
 * before building a map or card.
 */
#include "presentation/features/clients/client_page/client_map_card.h"

#include "data/models/clients/client.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/contact_import_accounts_client_page.h"
#include "presentation/common/clients/client_place.h"
#include "presentation/common/maps/universal_map.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/images/icon_view.h"

#include "ui/buttons/button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kClientMapHeight = 280;
constexpr double kClientMapZoom = 15;

} // namespace

bool clientHasLocation(const Client &client)
{
    return client.latitude.has_value() && client.longitude.has_value();
}

// A missing coordinate counts as 0, so a client with latitude 10 and no longitude links to 10, 0;
// the result means something only when clientHasLocation() is true.
QUrl clientMapLink(const Client &client)
{
    return clientMapSearchLink(client.latitude.value_or(0), client.longitude.value_or(0));
}

// The link is worked out now and stored in the callback, so the callback does not refer to
// `client` later and keeps the coordinates it was made with.
std::function<void()> clientPlaceOpener(const Client &client, std::function<void(QUrl)> open)
{
    return [open = std::move(open), link = clientMapLink(client)] {
        if (open)
            open(link);
    };
}

// Dereferences both optionals unchecked, which is undefined behaviour when either is empty.
UniversalMap *clientPlaceMap(
    const Client &client, const std::function<void()> &onTap, bool zoomButtons)
{
    return new UniversalMap({ .latitude = *client.latitude,
        .longitude = *client.longitude,
        .zoom = kClientMapZoom,
        .markers = { { .id = u"client_location"_s,
            .position = { *client.latitude, *client.longitude },
            .title = client.name,
            .color = ui::theme().colors.primary,
            .onTap = onTap,
            .label = client.name } },
        .showZoomControls = zoomButtons });
}

ClientMapCard::ClientMapCard(
    const Client &client, const QString &address, std::function<void(QUrl)> open, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"clientMapCard"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const std::function<void()> openPlace = clientPlaceOpener(client, std::move(open));
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins({});
    column->setSpacing(ui::theme().spacing.sm);
    UniversalMap *map = clientPlaceMap(client, openPlace, true);
    map->setObjectName(u"clientMap"_s);
    map->setFixedHeight(kClientMapHeight);
    column->addWidget(map);
    auto *row = new QHBoxLayout;
    // The card adds hardly any padding, so that the map can fill it; the address row therefore
    // brings its own side margins.
    row->setContentsMargins(ui::theme().spacing.lg, 0, ui::theme().spacing.sm, 0);
    row->addWidget(new IconView(u"location_on"_s, 18, ui::theme().colors.primary));
    auto *text = new QLabel(address);
    text->setObjectName(u"clientMapAddress"_s);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    // Caps the address at two lines: with a line spacing of 18 pixels the label grows to 36 at
    // most, and further text is cut off.
    text->setMaximumHeight(text->fontMetrics().lineSpacing() * 2);
    row->addWidget(text, 1);
    auto *directions = new ui::Button(texts::directions(l10n), ui::Button::Variant::Text);
    directions->setObjectName(u"clientMapDirections"_s);
    connect(directions, &ui::Button::clicked, this, openPlace);
    row->addWidget(directions);
    column->addLayout(row);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(new SectionCard({ .child = body, .padding = { 0, 0, 0, 8 } }));
}
