/*
 * Lays out the client's address with a copy button and, for a client with a location, a map below
 * it and a directions button in the card's header. Everything is built once in the constructor, so
 * a changed client needs a new card. The map and the button share one opener made from the
 * caller's `open` and so lead to the same place. The card also filters the map's events, to round
 * its corners again after each resize.
 */
#include "presentation/features/clients/client_page/client_address_card.h"

#include "data/models/clients/client.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/contact_import_accounts_client_page.h"
#include "presentation/common/clients/client_place.h"
#include "presentation/common/maps/universal_map.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/clipboard_helper.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/features/clients/client_page/client_map_card.h"

#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainterPath>
#include <QPointer>
#include <QRegion>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kAddressMapHeight = 180;
constexpr qreal kAddressMapRadius = 12;

} // namespace

ClientAddressCard::ClientAddressCard(
    const Client &client, std::function<void(QUrl)> open, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"clientAddressCard"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const bool located = clientHasLocation(client);

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins({});
    column->setSpacing(ui::theme().spacing.md);
    auto *row = new QHBoxLayout;
    row->setSpacing(ui::theme().spacing.sm);
    row->addWidget(new IconView(u"location_on"_s, 20, ui::theme().colors.primary), 0, Qt::AlignTop);
    auto *text = new QLabel(clientAddressText(client));
    text->setObjectName(u"clientAddressText"_s);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row->addWidget(text, 1);
    auto *copy = new ui::IconButton(u"content_copy"_s);
    copy->setObjectName(u"clientAddressCopy"_s);
    copy->setToolTip(texts::copy(l10n));
    // Taken now and captured by value, because `client` is only a reference and may be gone when
    // the button is clicked.
    const QString copied = clientAddressCopyText(client);
    connect(copy, &QAbstractButton::clicked, this, [this, copied] {
        ClipboardHelper::copy(QPointer<QWidget>(this), pageTexts(this), copied);
    });
    row->addWidget(copy, 0, Qt::AlignTop);
    column->addLayout(row);

    ui::Button *directions = nullptr;
    if (located) {
        // `open` is moved away here, so it must not be used below; the button and the map each
        // take `openPlace` instead.
        const std::function<void()> openPlace = clientPlaceOpener(client, std::move(open));
        directions = new ui::Button(texts::directions(l10n), ui::Button::Variant::Text);
        directions->setObjectName(u"clientAddressDirections"_s);
        directions->setIconName(u"directions"_s);
        connect(directions, &ui::Button::clicked, this, openPlace);
        UniversalMap *map = clientPlaceMap(client, openPlace, false);
        map->setObjectName(u"clientAddressMap"_s);
        map->setFixedHeight(kAddressMapHeight);
        map->installEventFilter(this);
        // Stays null for a client without a location, in which case no event filter is installed
        // either.
        _map = map;
        column->addWidget(map);
    }

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(
        new SectionCard({ .child = body, .title = texts::address(l10n), .trailing = directions }));
}

bool ClientAddressCard::eventFilter(QObject *watched, QEvent *event)
{
    // A mask does not stretch with its widget, so it is cut anew from the current rectangle at
    // each resize. The event itself still goes on to the map.
    if (watched == _map && event->type() == QEvent::Resize) {
        QPainterPath shape;
        shape.addRoundedRect(QRectF(_map->rect()), kAddressMapRadius, kAddressMapRadius);
        // A region takes whole-pixel polygons, so the curved path is first flattened and then
        // rounded.
        _map->setMask(QRegion(shape.toFillPolygon().toPolygon()));
    }
    return QWidget::eventFilter(watched, event);
}
