/*
 * Draws the preview panel: a header with the mode switch and zoom buttons above a stack that holds
 * the sample page in a graphics view or the live document. Mode and zoom belong to the form; the
 * buttons and the switch call the form, and refresh() and applyZoom() read the values back. Ctrl
 * with the wheel goes the other way: the view is scaled first and the form is told the result.
 * Fitting to the width resizes the page widget itself, while zoom is a transform of the view, so
 * the two do not disturb each other.
 */
#include "presentation/features/settings/quote_pdf/customizer/customizer_preview_panel.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/keyboard_shortcuts.h"
#include "l10n/texts/quote_pdf_settings_hub.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/features/settings/quote_pdf/customizer/customizer_view_rules.h"
#include "presentation/features/settings/quote_pdf/customizer/preview_mode_header.h"
#include "presentation/features/settings/quote_pdf/customizer/quote_pdf_customizer_form.h"
#include "presentation/features/settings/quote_pdf/customizer/real_pdf_preview.h"
#include "presentation/features/settings/quote_pdf/customizer/sample_page_frame.h"

#include "ui/buttons/icon_button.h"
#include "ui/buttons/segmented_button.h"
#include "ui/surface_frame.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPreviewPanelRadius = 12;
constexpr int kPreviewPanelMargin = 16;
constexpr int kPanelHeaderIcon = 20;
constexpr double kWheelStep = 1.1;

ui::IconButton *zoomButton(const QString &icon, const QString &name, const QString &tip)
{
    auto *button = new ui::IconButton(icon);
    button->setObjectName(name);
    button->setToolTip(tip);
    return button;
}

} // namespace

CustomizerPreviewPanel::CustomizerPreviewPanel(QuotePdfCustomizerForm &form, QWidget *parent)
    : QWidget(parent)
    , _form(form)
    , _viewer(new QGraphicsView)
    , _sample(new SamplePageFrame(form))
    , _zoomButtons(new QWidget)
{
    setObjectName(u"quotePdfPreviewPanel"_s);
    // The panel takes the room the settings leave it; its switch takes a line of its own where
    // its labels would not show whole beside the zoom.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    const AppLocalizations l10n = pageTexts(&form);
    auto *box = new ui::SurfaceFrame;
    const auto paintBox
        = [box] { box->setColors(ui::theme().colors.surfaceContainerHighest, Qt::transparent); };
    paintBox();
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, box, paintBox);
    box->setRadius(kPreviewPanelRadius);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(
        kPreviewPanelMargin, kPreviewPanelMargin, kPreviewPanelMargin, kPreviewPanelMargin);
    outer->addWidget(box);

    // The choice goes to the form and is not kept here; refresh() takes it from there.
    _modeToggle = previewModeToggle(
        &form, _form.previewMode(), [this](const QString &mode) { _form.setPreviewMode(mode); });
    auto *zoomRow = new QHBoxLayout(_zoomButtons);
    zoomRow->setContentsMargins(0, 0, 0, 0);
    auto *zoomIn = zoomButton(u"zoom_in"_s, u"quotePdfZoomIn"_s, texts::zoomIn(l10n));
    auto *zoomOut = zoomButton(u"zoom_out"_s, u"quotePdfZoomOut"_s, texts::zoomOut(l10n));
    auto *reset = zoomButton(u"fit_screen"_s, u"quotePdfResetZoom"_s, texts::resetZoom(l10n));
    connect(zoomIn, &ui::IconButton::clicked, this, [this] { _form.zoomIn(); });
    connect(zoomOut, &ui::IconButton::clicked, this, [this] { _form.zoomOut(); });
    connect(reset, &ui::IconButton::clicked, this, [this] { _form.resetZoom(); });
    zoomRow->addWidget(zoomIn);
    zoomRow->addWidget(zoomOut);
    zoomRow->addWidget(reset);
    _header = new PreviewModeHeader(
        IconView::themed(u"preview"_s, kPanelHeaderIcon, [] { return ui::theme().colors.primary; }),
        _modeToggle, _zoomButtons);

    // The view owns the scene, and the scene embeds the page through a proxy item, so the page is
    // scaled by the view's transform like other graphics items.
    auto *scene = new QGraphicsScene(_viewer);
    scene->addWidget(_sample);
    _viewer->setObjectName(u"samplePageViewer"_s);
    _viewer->setScene(scene);
    _viewer->setFrameShape(QFrame::NoFrame);
    _viewer->setDragMode(QGraphicsView::ScrollHandDrag);
    // Dragging pans the page sideways; the page fits the width until it is zoomed.
    _viewer->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A bar that came and went would change the viewport's width, from which fitSample() computes
    // the page's width.
    _viewer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    _viewer->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    _viewer->setBackgroundBrush(Qt::NoBrush);
    _viewer->setStyleSheet(u"background: transparent;"_s);
    // Wheel events are delivered to the viewport rather than to the view, so the filter has to sit
    // there.
    _viewer->viewport()->installEventFilter(this);

    auto *body = new QWidget;
    _stack = new QStackedLayout(body);
    _stack->addWidget(_viewer);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_header);
    column->addWidget(body, 1);
    // Last, since it needs the header, the switch and the stack in place.
    refresh();
}

void CustomizerPreviewPanel::refresh()
{
    const bool real = _form.previewMode() == u"real"_s;
    // Index 1 is the live document, 0 the sample page. Setting it here keeps the switch in step
    // when the mode was changed elsewhere.
    _modeToggle->setSelected({ real ? 1 : 0 });
    _zoomButtons->setVisible(!real);
    // Follows the change of visibility, so the header is arranged for the buttons now shown.
    _header->arrange();
    if (switchLivePreview(real, _real, _stack, _viewer, _form.scope(), _form.settings(), this))
        return;
    _sample->refresh();
    fitSample();
}

// Replaces the view's transform instead of multiplying it, so repeated calls with the same zoom
// give the same scale. Centring on the top edge of the scene scrolls to the start of the page,
// which discards earlier panning.
void CustomizerPreviewPanel::applyZoom()
{
    const double zoom = _form.zoom();
    _viewer->setTransform(QTransform::fromScale(zoom, zoom));
    _viewer->centerOn(_viewer->sceneRect().center().x(), _viewer->sceneRect().top());
}

// Works in unzoomed pixels: a viewport of 600 with a spacing of 16 gives a page 568 wide, whatever
// the zoom.
void CustomizerPreviewPanel::fitSample()
{
    const int room = _viewer->viewport()->width() - 2 * ui::theme().spacing.lg;
    const QSize before = _sample->size();
    // Before the first layout the viewport may be narrower than the two margins, so the width is
    // kept at 1 or more.
    _sample->fitWidth(std::max(room, 1));
    // Set explicitly because a scene's automatic rectangle grows but never shrinks, which would
    // leave empty room to scroll after the page got smaller.
    _viewer->setSceneRect(_viewer->scene()->itemsBoundingRect());
    // A page of a new size is shown from its top.
    if (_sample->size() != before)
        _viewer->ensureVisible(QRectF(_viewer->sceneRect().topLeft(), QSizeF(1, 1)), 0, 0);
}

void CustomizerPreviewPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // While the live document is shown the page is not fitted; refresh() does that on the way back
    // to the sample.
    if (_stack->currentWidget() == _viewer)
        fitSample();
}

bool CustomizerPreviewPanel::eventFilter(QObject *watched, QEvent *event)
{
    // A wheel turn with Ctrl zooms the sample page about the pointer.
    if (watched == _viewer->viewport() && event->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        if (wheel->modifiers().testFlag(Qt::ControlModifier)) {
            // The scale is taken from the view, the thing about to be changed.
            const double current = _viewer->transform().m11();
            const double factor = wheel->angleDelta().y() > 0 ? kWheelStep : 1 / kWheelStep;
            // The target is clamped, not the factor, and the view is then scaled by the remaining
            // ratio. From 2.9 a step up would be 3.19, is held at 3.0, and scales by 3.0 / 2.9,
            // about 1.034.
            const double next
                = std::clamp(current * factor, customizerview::kMinZoom, customizerview::kMaxZoom);
            // The anchor is under the mouse for this one scaling, so the point beneath the pointer
            // stays put; other scaling keeps the centre.
            _viewer->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
            _viewer->scale(next / current, next / current);
            _viewer->setTransformationAnchor(QGraphicsView::AnchorViewCenter);
            _form.zoomedByGesture(std::max(_viewer->transform().m11(), _viewer->transform().m22()));
            // Consumes the event, as the view would otherwise scroll as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
