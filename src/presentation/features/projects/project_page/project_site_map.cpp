/*
 * Builds the outside links to a job site, the small header map, the large map overlay and the
 * navigation sheet. A position or address passes through encodedLink into a link, which
 * openOutside hands to the URL launcher found through the scope. The header map opens the large
 * one through showExpandedSiteMap, while confirmNavigateToAddress settles a missing position by
 * geocoding before it opens the sheet. Click handlers keep the scope by reference, so the scope
 * must outlive the widgets built here.
 */
#include "presentation/features/projects/project_page/project_site_map.h"

#include "core/providers/platform_providers.h"
#include "core/utils/contact_launcher.h"
#include "core/utils/debug_log.h"
#include "core/utils/provider_future.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/contact_import_accounts_client_page.h"
#include "l10n/texts/contracts_projects_quote_page.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "presentation/common/clients/client_place.h"
#include "presentation/common/maps/universal_map.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/projects/project_page/site_position_provider.h"

#include "plugins/names.h"
#include "plugins/registry.h"
#include "plugins/url_launcher.h"
#include "state/container.h"
#include "ui/bottom_sheet.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/modal_overlay.h"
#include "ui/surface_frame.h"
#include "ui/theme.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The outside services' addresses: a setting of ours, not of the project.
const QString kSiteDirections = u"https://www.google.com/maps/dir/?api=1&destination="_s;
// Ends at the question mark, so siteNavigationLink can append either "ll=" or "q=" as the first
// parameter.
const QString kSiteNavigationApp = u"https://waze.com/ul?"_s;

constexpr int kPreviewHeight = 150;
constexpr int kSiteMapRadius = 12;
constexpr int kSheetMapHeight = 140;
// The navigation sheet uses the preview's zoom too; the large map starts one level lower.
constexpr double kPreviewZoom = 15;
constexpr double kExpandedZoom = 14;
// Shares of the overlay's width and height, not pixels.
constexpr qreal kExpandedWidth = 0.9;
constexpr qreal kExpandedHeight = 0.85;

// Writes the shortest digits that read back as the same double, with a decimal point for whole
// numbers: 52.25 stays "52.25" and 13 becomes "13.0".
QString siteCoordinate(double value)
{
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    // A value written with an exponent, such as 1e-05, must not gain a suffix, and neither must
    // nan or inf.
    if (std::isfinite(value) && !text.contains(u'.') && !text.contains(u'e'))
        text += u".0"_s;
    return text;
}

// Latitude comes first and there is no space after the comma: 52.25 and 13 give "52.25,13.0".
QString positionText(SitePosition at)
{
    return siteCoordinate(at.latitude) + u',' + siteCoordinate(at.longitude);
}

// Only `value` is percent-encoded; `base` and `tail` must already be valid URL text in Latin-1. An
// address "A & B, Oslo" becomes "A%20%26%20B,%20Oslo", so its ampersand cannot start a new
// parameter, while the comma stays as it is because coordinates need it as their separator.
QUrl encodedLink(const QString &base, const QString &value, const QString &tail = {})
{
    return QUrl::fromEncoded(
        base.toLatin1() + QUrl::toPercentEncoding(value, ",") + tail.toLatin1(), QUrl::StrictMode);
}

// When the scope has no registry, the call still goes ahead with a null launcher, which leaves the
// outcome to launchContactUri.
void openOutside(state::Scope &scope, const QUrl &link)
{
    const plugins::Registry *registry = scope.read(pluginRegistryProvider);
    launchContactUri(
        registry ? registry->get<plugins::UrlLauncher>(plugins::names::kUrlLauncher) : nullptr,
        link);
}

ui::MapMarkerData siteMarker(const QString &id, const QString &label, SitePosition at)
{
    return { .id = id,
        .position = { at.latitude, at.longitude },
        .title = label,
        .color = ui::theme().colors.primary };
}

/// The map area of the preview, its corners rounded: a click anywhere opens the large map.
class MapPreviewFrame : public QWidget {
public:
    explicit MapPreviewFrame(std::function<void()> onClick)
        : _onClick(std::move(onClick))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Does not call the base handler, which would ignore the event and let it travel on to the
    // parent widget.
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && _onClick)
            _onClick();
    }

    // The mask is a fixed region in pixels, so it has to be cut again for each new size. It clips
    // the child widgets as well, which is how the map inside gets round corners without knowing
    // about them.
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        QPainterPath rounded;
        rounded.addRoundedRect(QRectF(rect()), kSiteMapRadius, kSiteMapRadius);
        setMask(QRegion(rounded.toFillPolygon().toPolygon()));
    }

private:
    std::function<void()> _onClick;
};

/// The large map's overlay: most of the window, whatever its content asks.
class ExpandedMapOverlay : public ui::ModalOverlay {
public:
    explicit ExpandedMapOverlay(QWidget *parent)
        : ui::ModalOverlay(parent)
    { }

protected:
    // Centres the surface: an overlay of 1000 by 800 gives 900 by 680, placed at 50, 60. The
    // products are cut to whole pixels before the margins are halved.
    QRect surfaceGeometry(const QSize &overlay) const override
    {
        const int width = int(overlay.width() * kExpandedWidth);
        const int height = int(overlay.height() * kExpandedHeight);
        return { (overlay.width() - width) / 2, (overlay.height() - height) / 2, width, height };
    }
};

} // namespace

// A known position wins over the address, which is then left out of the link.
QUrl siteDirectionsLink(const QString &address, std::optional<SitePosition> at)
{
    return encodedLink(kSiteDirections, at ? positionText(*at) : address);
}

// With 52.25 and 13 the query is "ll=52.25,13.0&navigate=yes"; without a position it is "q=" and
// the encoded address. The tail goes in unencoded so that its ampersand still separates
// parameters.
QUrl siteNavigationLink(const QString &address, std::optional<SitePosition> at)
{
    if (at)
        return encodedLink(kSiteNavigationApp + u"ll="_s, positionText(*at), u"&navigate=yes"_s);
    return encodedLink(kSiteNavigationApp + u"q="_s, address, u"&navigate=yes"_s);
}

QUrl siteMapLink(SitePosition at)
{
    return clientMapSearchLink(at.latitude, at.longitude);
}

// Position, label and id are fixed at construction, and nothing here follows later changes of the
// project. A site that moved needs a new widget.
ProjectSiteMap::ProjectSiteMap(state::Scope &scope, QString projectId, QString label,
    SitePosition at, bool jobSite, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"projectHeaderMap"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(theme.spacing.xs);
    auto *caption = new QHBoxLayout;
    caption->setSpacing(theme.spacing.xs);
    caption->addWidget(
        new IconView(jobSite ? u"work"_s : u"person"_s, 14, theme.colors.onSurfaceVariant));
    auto *captionText
        = new QLabel(jobSite ? texts::jobSiteLocation(l10n) : texts::clientLocation(l10n));
    captionText->setObjectName(u"projectHeaderMapCaption"_s);
    keepMutedText(captionText);
    caption->addWidget(captionText, 1);
    column->addLayout(caption);
    // The callback is copied into both the frame and the map, so it holds a weak pointer to this
    // widget and its own copies of the constructor's arguments, which are gone by the time of a
    // click.
    QPointer<ProjectSiteMap> self(this);
    auto open = [self, &scope, projectId, label, at] {
        if (self)
            showExpandedSiteMap(self, scope, projectId, label, at);
    };
    auto *frame = new MapPreviewFrame(open);
    frame->setObjectName(u"projectHeaderMapFrame"_s);
    frame->setFixedHeight(kPreviewHeight);
    auto *stack = new QGridLayout(frame);
    stack->setContentsMargins(0, 0, 0, 0);
    // The map gets the same callback as the frame around it, so the large map opens whichever of
    // the two handles the click.
    auto *map = new UniversalMap({ .latitude = at.latitude,
        .longitude = at.longitude,
        .zoom = kPreviewZoom,
        .markers = { siteMarker(projectId, label, at) },
        .showZoomControls = true,
        .interactive = false,
        .onTap = open });
    map->setObjectName(u"projectHeaderMapView"_s);
    stack->addWidget(map, 0, 0);
    // The badge stands clear of the rounded corner and lets the click through to the map.
    auto *corner = new QWidget;
    corner->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *inset = new QHBoxLayout(corner);
    inset->setContentsMargins(0, theme.spacing.sm, theme.spacing.sm, 0);
    inset->addWidget(new IconView(u"open_in_full"_s, 16, theme.colors.onSurfaceVariant));
    // This is the map's own grid cell: the widget added later lies on top, and the alignment keeps
    // it at its natural size in the corner instead of stretched over the map.
    stack->addWidget(corner, 0, 0, Qt::AlignTop | Qt::AlignRight);
    column->addWidget(frame);
}

// Returns as soon as the overlay is open. The overlay belongs to the context's window, not to the
// context, so it covers the whole window and stays when the header that opened it is rebuilt.
void showExpandedSiteMap(QWidget *context, state::Scope &scope, const QString &projectId,
    const QString &label, SitePosition at)
{
    if (!context)
        return;
    const AppLocalizations l10n = pageTexts(context);
    const ui::Theme &theme = ui::theme();
    auto *overlay = new ExpandedMapOverlay(context->window());
    overlay->setObjectName(u"projectExpandedMap"_s);
    // No pointer to the overlay is kept, so it has to delete itself; otherwise each closed map
    // would stay a child of the window.
    overlay->setAttribute(Qt::WA_DeleteOnClose);
    auto *card = new ui::SurfaceFrame(overlay->surface());
    auto *outer = new QVBoxLayout(overlay->surface());
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(
        theme.spacing.lg, theme.spacing.sm, theme.spacing.sm, theme.spacing.lg);
    auto *top = new QHBoxLayout;
    auto *title = new QLabel(label);
    // A label that looks like markup would otherwise be rendered as rich text.
    title->setTextFormat(Qt::PlainText);
    title->setObjectName(u"projectExpandedMapLabel"_s);
    // The label's wish for width is ignored, so a long one cannot push the buttons out of the row;
    // it gets what they leave.
    title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    top->addWidget(title, 1);
    auto *directions = new ui::Button(texts::directions(l10n), ui::Button::Variant::Text);
    directions->setObjectName(u"projectExpandedMapDirections"_s);
    directions->setIconName(u"directions"_s);
    // Opens the map search at the position, not a route, and leaves the overlay open.
    QObject::connect(directions, &ui::Button::clicked, overlay,
        [&scope, at] { openOutside(scope, siteMapLink(at)); });
    top->addWidget(directions);
    auto *close = new ui::IconButton(u"close"_s);
    close->setObjectName(u"projectExpandedMapClose"_s);
    close->setToolTip(texts::close(l10n));
    QObject::connect(close, &ui::IconButton::clicked, overlay, &QDialog::reject);
    top->addWidget(close);
    column->addLayout(top);
    column->addWidget(new UniversalMap({ .latitude = at.latitude,
                          .longitude = at.longitude,
                          .zoom = kExpandedZoom,
                          .markers = { siteMarker(projectId, label, at) },
                          .showZoomControls = true,
                          .interactive = true,
                          .scrollWheelZoom = true }),
        1);
    overlay->open();
}

namespace {

// The address is taken by value because the coroutine's frame must own it across the suspension; a
// reference could dangle by then. "Not found" and "lookup failed" both come back as nullopt, and
// only the failure is logged.
QCoro::Task<std::optional<SitePosition>> geocodedSitePosition(state::Scope &scope, QString address)
{
    try {
        const std::optional<GeocodingCoordinates> found
            = co_await readProviderFuture(scope, addressPositionProvider(address));
        if (found)
            co_return SitePosition { found->latitude, found->longitude };
    } catch (const std::exception &error) {
        // Without the position the sheet opens without its map and the links use the address.
        debugLog(u"Could not geocode the job site: "_s + QString::fromUtf8(error.what()));
    }
    co_return std::nullopt;
}

// Without a position the sheet has no map, and both links fall back to the address.
void openNavigationSheet(
    QWidget *context, state::Scope &scope, const QString &address, std::optional<SitePosition> at)
{
    const AppLocalizations l10n = pageTexts(context);
    const ui::Theme &theme = ui::theme();
    auto *content = new QWidget;
    content->setObjectName(u"projectNavigationSheet"_s);
    auto *column = new QVBoxLayout(content);
    column->setSpacing(theme.spacing.sm);
    auto *heading = styledLabel(texts::getDirections(l10n), theme.text.titleMedium);
    column->addWidget(heading);
    auto *where = new QLabel(address);
    where->setTextFormat(Qt::PlainText);
    where->setWordWrap(true);
    where->setObjectName(u"projectNavigationAddress"_s);
    keepMutedText(where);
    column->addWidget(where);
    if (at) {
        auto *map = new UniversalMap({ .latitude = at->latitude,
            .longitude = at->longitude,
            .zoom = kPreviewZoom,
            .markers = { siteMarker(u"destination"_s, address, *at) },
            .interactive = false });
        map->setObjectName(u"projectNavigationMap"_s);
        map->setFixedHeight(kSheetMapHeight);
        column->addWidget(map);
    }
    // The sheet is built before the buttons because their handlers have to close it; they are
    // added to the column afterwards, while the sheet is still closed.
    ui::BottomSheet *sheet = AppBottomSheet::build(context, content, 0.5, true);
    const QPointer<ui::BottomSheet> open(sheet);
    // Runs only inside this function, so it may capture by reference. The click handler within
    // outlives the function and therefore copies the weak pointer and the link.
    const auto choice
        = [&](const QString &name, const QString &text, const QString &icon, QUrl link) {
              auto *button = new ui::Button(text, ui::Button::Variant::Outlined);
              button->setObjectName(name);
              button->setIconName(icon);
              QObject::connect(button, &ui::Button::clicked, sheet, [open, &scope, link] {
                  if (open)
                      open->accept();
                  openOutside(scope, link);
              });
              column->addWidget(button);
          };
    choice(u"projectNavigateGoogle"_s, texts::openInGoogleMaps(l10n), u"directions"_s,
        siteDirectionsLink(address, at));
    choice(u"projectNavigateWaze"_s, texts::openInWaze(l10n), u"navigation"_s,
        siteNavigationLink(address, at));
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
}

} // namespace

QCoro::Task<void> confirmNavigateToAddress(
    QWidget *context, state::Scope &scope, QString address, std::optional<SitePosition> at)
{
    // Taken before the first suspension: the page may be closed while the geocoder is working, and
    // the raw `context` would then dangle.
    const QPointer<QWidget> alive(context);
    if (!at)
        at = co_await geocodedSitePosition(scope, address);
    // Also ends the call when `context` was null from the start.
    if (!alive)
        co_return;
    openNavigationSheet(alive, scope, address, at);
}
