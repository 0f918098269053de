/*
 * Shows a saved ticket draft again as a modal card over the navigator's window. The overlay class
 * decides the size and refuses dismissal from outside, while the function below builds the card
 * and puts a CreateTicketScreen with the draft inside it. The screen gets one close callback for
 * both of its ways out, leaving and having created the ticket, and that callback accepts the
 * dialog.
 */
#include "presentation/features/support/create/create_ticket_draft_dialog.h"

#include "core/theme/radius_scale_theme.h"
#include "presentation/features/support/create/create_ticket_screen.h"

#include "ui/modal_overlay.h"
#include "ui/surface_frame.h"
#include "ui/theme.h"

#include <QApplication>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace createticketdraftdialog {
namespace {

constexpr int kMaxWidth = 600;
constexpr int kMaxHeight = 800;
constexpr qreal kHeightShare = 0.88;
constexpr qreal kRadius = 16;

// At most 600 wide and the smaller of 88 % of the window and 800 high, clear of its edges.
class DraftOverlay : public ui::ModalOverlay {
public:
    explicit DraftOverlay(QWidget *parent)
        : ui::ModalOverlay(parent)
    {
        setDismissible(false);
    }

protected:
    QRect surfaceGeometry(const QSize &overlay) const override
    {
        const ui::Spacing &spacing = ui::theme().spacing;
        const int width = qMin(kMaxWidth, overlay.width() - 2 * spacing.lg);
        // The smallest of three limits wins: a 1000 high overlay gives 880 by share and is held to
        // 800, a 700 high one gives 616 unless the xl margins leave less.
        const int height = std::min({ int(overlay.height() * kHeightShare), kMaxHeight,
            overlay.height() - 2 * spacing.xl });
        return { (overlay.width() - width) / 2, (overlay.height() - height) / 2, width, height };
    }
};

} // namespace
} // namespace createticketdraftdialog

void showCreateTicketDraftDialog(
    state::Scope &scope, QWidget *navigator, const CreateTicketDraft &draft)
{
    // Without a navigator the active window is the parent, and that is null when no window of the
    // application is active.
    QWidget *window = navigator ? navigator->window() : QApplication::activeWindow();
    auto *overlay = new createticketdraftdialog::DraftOverlay(window);
    overlay->setObjectName(u"createTicketDraftDialog"_s);
    overlay->setAttribute(Qt::WA_DeleteOnClose);
    auto *card = new ui::SurfaceFrame(overlay->surface());
    const ui::Theme &theme = ui::theme();
    card->setColors(theme.colors.surface, theme.colors.outlineVariant);
    card->setRadius(
        scaledRadius(CornerRadii::circular(createticketdraftdialog::kRadius)).topLeft.width());
    auto *outer = new QVBoxLayout(overlay->surface());
    outer->setContentsMargins({});
    outer->addWidget(card);
    // The overlay deletes itself on close, so the callback holds a guarded pointer and does
    // nothing once the dialog is gone.
    QPointer<QDialog> shown(overlay);
    auto close = [shown] {
        if (shown)
            shown->accept();
    };
    auto *screen = new CreateTicketScreen(
        scope, { .draft = draft, .navigator = navigator, .leave = close, .created = close }, card);
    auto *inner = new QVBoxLayout(card);
    inner->setContentsMargins({});
    inner->addWidget(screen);
    overlay->open();
}
