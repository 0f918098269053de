/*
 * Builds a fixed map with one marker above a green bar that holds the coordinates and a clear
 * button, and paints a thin rounded frame around both. The constructor does all the assembling
 * from its arguments; there is no setter, so another place needs another widget. The clear button
 * only calls the owner's callback and leaves this widget as it is.
 */
#include "presentation/features/clients/client_form/client_location_preview.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/maps/universal_map.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/glass_alert.h"

#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kLocationPreviewMapHeight = 150;
constexpr qreal kLocationPreviewRadius = 12;
// Alpha runs from 0 to 255: 0.30 × 255 = 76.5, rounded up to 77.
constexpr int kLocationFrameAlpha = 77; // 30 %

} // namespace

ClientLocationPreview::ClientLocationPreview(Args args, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"clientLocationPreview"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *layout = new QVBoxLayout(this);
    // One free pixel on each side keeps the children off the frame: they are painted after this
    // widget and would cover the line that paintEvent() draws.
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    auto *map = new UniversalMap({ .latitude = args.latitude,
        .longitude = args.longitude,
        .zoom = 15,
        .maxZoom = 18,
        .markers = { { .id = u"client_location"_s,
            .position = { args.latitude, args.longitude },
            .title = args.label,
            .color = ui::theme().colors.primary,
            .label = args.label } },
        .showZoomControls = false,
        .interactive = false });
    map->setObjectName(u"clientLocationMap"_s);
    map->setFixedHeight(kLocationPreviewMapHeight);
    layout->addWidget(map);

    auto *bar = new QWidget;
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    const QColor green = argb(fixedcolors::kGreen700);
    row->addWidget(new IconView(u"check_circle"_s, 16, green));
    auto *coordinates = new QLabel(coordinatesText(args.latitude, args.longitude));
    coordinates->setObjectName(u"clientLocationCoordinates"_s);
    setTextColor(coordinates, green);
    row->addWidget(coordinates, 1);
    auto *clear = new ui::IconButton(u"close"_s);
    clear->setObjectName(u"clientLocationClear"_s);
    clear->setToolTip(texts::close(l10n));
    // The callback is copied into the connection, as args ends with the constructor. Calling an
    // empty std::function throws, hence the test.
    connect(clear, &ui::IconButton::clicked, this, [onClear = args.onClear] {
        if (onClear)
            onClear();
    });
    row->addWidget(clear);
    layout->addWidget(
        new GlassAlert(bar, argb(fixedcolors::kForest), std::nullopt, QMargins(12, 4, 4, 4), 0));
}

QString ClientLocationPreview::coordinatesText(double latitude, double longitude)
{
    // Trailing zeros stay: 52.52 and 13.405 give "52.520000, 13.405000".
    return QString::number(latitude, 'f', 6) + u", "_s + QString::number(longitude, 'f', 6);
}

void ClientLocationPreview::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(argb(fixedcolors::kForest, kLocationFrameAlpha), 1));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen is centred on its path, so the half-pixel inset puts the line on whole
    // pixels: at a width of 300 it runs from 0.5 to 299.5.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kLocationPreviewRadius,
        kLocationPreviewRadius);
}
