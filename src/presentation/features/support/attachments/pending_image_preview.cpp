/*
 * Opens a picture from memory in a modal overlay over the window of the given widget. The
 * overlay's surface holds a rounded card, and the card holds the zoomable picture with a close
 * button over it. The button and the picture's dismiss callback both end in the overlay's reject,
 * which closes and then deletes it.
 */
#include "presentation/features/support/attachments/pending_image_preview.h"

#include "core/theme/radius_scale_theme.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/media/swipe_dismiss_zoomable.h"

#include "ui/buttons/icon_button.h"
#include "ui/modal_overlay.h"
#include "ui/surface_frame.h"
#include "ui/theme.h"

#include <QGridLayout>
#include <QPixmap>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace pendingimagepreview {
namespace {

constexpr qreal kMinScale = 0.5;
constexpr qreal kMaxScale = 4;
constexpr qreal kRadius = 12;

// Most of the window, a margin clear of its edges.
class PreviewOverlay : public ui::ModalOverlay {
public:
    explicit PreviewOverlay(QWidget *parent)
        : ui::ModalOverlay(parent)
    { }

protected:
    QRect surfaceGeometry(const QSize &overlay) const override
    {
        const int margin = ui::theme().spacing.xl;
        // The margin comes off all four sides, so the surface follows the size of the overlay it
        // is given.
        return QRect(QPoint(0, 0), overlay).adjusted(margin, margin, -margin, -margin);
    }
};

} // namespace
} // namespace pendingimagepreview

QDialog *showPendingImagePreview(QWidget *context, const QByteArray &bytes)
{
    // Without a widget there is no window to cover; callers must expect a null result.
    if (!context)
        return nullptr;
    const AppLocalizations l10n = pageTexts(context);
    const ui::Theme &theme = ui::theme();
    auto *overlay = new pendingimagepreview::PreviewOverlay(context->window());
    overlay->setObjectName(u"pendingImagePreview"_s);
    // The dialog deletes itself once closed, so a caller that keeps the returned pointer must
    // guard it, for example with a QPointer.
    overlay->setAttribute(Qt::WA_DeleteOnClose);
    auto *card = new ui::SurfaceFrame(overlay->surface());
    card->setRadius(
        scaledRadius(CornerRadii::circular(pendingimagepreview::kRadius)).topLeft.width());
    auto *outer = new QVBoxLayout(overlay->surface());
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card);
    auto *stack = new QGridLayout(card);
    stack->setContentsMargins(
        theme.spacing.sm, theme.spacing.sm, theme.spacing.sm, theme.spacing.sm);
    QPixmap picture;
    picture.loadFromData(bytes);
    auto *zoomable = new SwipeDismissZoomable(
        picture, pendingimagepreview::kMinScale, [overlay] { overlay->reject(); },
        pendingimagepreview::kMaxScale);
    zoomable->setObjectName(u"pendingImagePreviewPicture"_s);
    // Picture and button share one grid cell. The button is added later and so lies on top, in the
    // corner given by its alignment.
    stack->addWidget(zoomable, 0, 0);
    auto *close = new ui::IconButton(u"close"_s, ui::IconButton::Variant::Tonal);
    close->setObjectName(u"pendingImagePreviewClose"_s);
    close->setToolTip(texts::close(l10n));
    QObject::connect(close, &ui::IconButton::clicked, overlay, &QDialog::reject);
    stack->addWidget(close, 0, 0, Qt::AlignTop | Qt::AlignRight);
    // Returns at once instead of waiting for the dialog to close, so the caller gets the overlay
    // while it is open.
    overlay->open();
    return overlay;
}
