/*
 * Shows the quote preview in a modal overlay, as either a scrolled sample page or the live
 * document. The constructor builds a header with the mode switch and a close button above a
 * stacked body, which at first holds only the sample's scroll area. Switching the mode goes
 * through setMode() to refresh(), which lets switchLivePreview decide what the stack shows. The
 * mode is copied from the form when the dialog opens and then changes only here, while settings
 * and data are read from the form at each refresh.
 */
#include "presentation/features/settings/quote_pdf/customizer/customizer_preview_dialog.h"
#include "presentation/features/settings/quote_pdf/customizer/preview_mode_header.h"

#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/features/settings/quote_pdf/customizer/quote_pdf_customizer_form.h"
#include "presentation/features/settings/quote_pdf/customizer/real_pdf_preview.h"
#include "presentation/features/settings/quote_pdf/customizer/sample_page_frame.h"

#include "ui/buttons/icon_button.h"
#include "ui/buttons/segmented_button.h"
#include "ui/surface_frame.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPreviewDialogWidth = 560;
constexpr double kPreviewDialogHeightShare = 0.85;
constexpr int kPreviewDialogRadius = 16;
constexpr int kDialogHeaderIcon = 20;

} // namespace

CustomizerPreviewDialog::CustomizerPreviewDialog(QuotePdfCustomizerForm &form, QWidget *parent)
    : ui::ModalOverlay(parent)
    , _form(form)
    , _mode(form.previewMode())
    , _scroll(new QScrollArea)
    , _sample(new SamplePageFrame(form))
{
    setObjectName(u"quotePdfPreviewDialog"_s);
    const ui::Theme &theme = ui::theme();
    auto *frame = new ui::SurfaceFrame(surface());
    // Colours are read from the theme inside the lambda, so running it again on themeChanged picks
    // up the new ones. With the frame as context, the connection ends when the frame is destroyed.
    const auto paintFrame
        = [frame] { frame->setColors(ui::theme().colors.surface, Qt::transparent); };
    paintFrame();
    connect(
        &ui::ThemeController::instance(), &ui::ThemeController::themeChanged, frame, paintFrame);
    frame->setRadius(kPreviewDialogRadius);
    auto *fill = new QVBoxLayout(surface());
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(frame);

    auto *close = new ui::IconButton(u"close"_s);
    close->setObjectName(u"quotePdfPreviewClose"_s);
    connect(close, &ui::IconButton::clicked, this, [this] { reject(); });
    auto *header = new PreviewModeHeader(IconView::themed(u"preview"_s, kDialogHeaderIcon,
                                             [] { return ui::theme().colors.primary; }),
        previewModeToggle(&form, _mode, [this](const QString &mode) { setMode(mode); }), close);

    auto *page = new QWidget;
    auto *pageColumn = new QVBoxLayout(page);
    pageColumn->setContentsMargins(
        theme.spacing.lg, theme.spacing.lg, theme.spacing.lg, theme.spacing.lg);
    pageColumn->addWidget(_sample, 0, Qt::AlignHCenter | Qt::AlignTop);
    pageColumn->addStretch();
    _scroll->setObjectName(u"quotePdfPreviewDialogScroll"_s);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    // refresh() fits the page to the viewport's width, so there is nothing to scroll sideways.
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _scroll->setWidget(page);

    auto *body = new QWidget;
    _stack = new QStackedLayout(body);
    _stack->addWidget(_scroll);
    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(
        theme.spacing.lg, theme.spacing.lg, theme.spacing.lg, theme.spacing.lg);
    column->setSpacing(0);
    column->addWidget(header);
    column->addWidget(body, 1);
    // Comes last because it uses the stack, which has no value until the body is built.
    refresh();
}

// Centres the surface and caps its width at the overlay's. An overlay of 1000 by 800 gives 560 by
// 680 at (220, 60); one 400 wide gives the full 400 at x 0.
QRect CustomizerPreviewDialog::surfaceGeometry(const QSize &overlay) const
{
    const int width = std::min(kPreviewDialogWidth, overlay.width());
    const int height = int(overlay.height() * kPreviewDialogHeightShare);
    return { (overlay.width() - width) / 2, (overlay.height() - height) / 2, width, height };
}

void CustomizerPreviewDialog::setMode(const QString &mode)
{
    _mode = mode;
    refresh();
}

void CustomizerPreviewDialog::refresh()
{
    // When this returns true the sample page is left as it is, and it catches up on the next
    // refresh in sample mode.
    if (switchLivePreview(
            _mode == u"real"_s, _real, _stack, _scroll, _form.scope(), _form.settings(), this))
        return;
    _sample->refresh();
    // Takes off the left and right margins of the page's layout, so page and margins together fill
    // the viewport exactly.
    _sample->fitWidth(_scroll->viewport()->width() - 2 * ui::theme().spacing.lg);
}
