/*
 * Shows a screen, and pages pushed on top of it, inside a framed modal surface. The frame fills
 * the surface and holds a stacked widget whose last page is the one on view. Pages find their
 * dialog through of() and then push or pop; popping the only page closes the dialog instead of
 * leaving it empty.
 */
#include "presentation/common/widgets/embedded_screen_dialog.h"

#include "core/theme/radius_scale_theme.h"

#include "ui/surface_frame.h"
#include "ui/theme.h"

#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kEmbeddedInset = 24;
constexpr qreal kEmbeddedWidthShare = 0.95;
constexpr qreal kEmbeddedHeightShare = 0.92;
constexpr int kEmbeddedMinWidth = 280;
constexpr qreal kEmbeddedRadius = 12;

} // namespace

EmbeddedScreenDialog::EmbeddedScreenDialog(QWidget *screen, QWidget *parent)
    : ui::ModalOverlay(parent)
    , _frame(new ui::SurfaceFrame(surface()))
    , _pages(new QStackedWidget(_frame))
{
    setObjectName(u"embeddedScreenDialog"_s);
    const ui::Theme &theme = ui::theme();
    const qreal radius = kEmbeddedRadius * RadiusScaleTheme::of(theme);
    _frame->setRadius(radius);
    _frame->setColors(theme.colors.surface, theme.colors.outlineVariant);
    auto *outer = new QVBoxLayout(surface());
    outer->setContentsMargins({});
    outer->addWidget(_frame);
    auto *inner = new QVBoxLayout(_frame);
    // The pages stay inside the rounded corners.
    inner->setContentsMargins(int(radius / ui::theme().spacing.xxs),
        int(radius / ui::theme().spacing.xxs), int(radius / ui::theme().spacing.xxs),
        int(radius / ui::theme().spacing.xxs));
    inner->addWidget(_pages);
    _pages->setObjectName(u"embeddedPages"_s);
    // The first screen is an ordinary page, so the stack is never empty and canPop() needs more
    // than one.
    pushPage(screen);
}

EmbeddedScreenDialog *EmbeddedScreenDialog::of(const QWidget *widget)
{
    // Starts with the widget itself, so passing the dialog returns it.
    for (const QWidget *each = widget; each; each = each->parentWidget()) {
        if (auto *dialog = qobject_cast<EmbeddedScreenDialog *>(const_cast<QWidget *>(each)))
            return dialog;
    }
    return nullptr;
}

void EmbeddedScreenDialog::pushPage(QWidget *page)
{
    // The stack becomes the page's parent and owns it from here on.
    _pages->addWidget(page);
    _pages->setCurrentWidget(page);
}

bool EmbeddedScreenDialog::canPop() const
{
    return _pages->count() > 1;
}

void EmbeddedScreenDialog::popPage()
{
    if (!canPop()) {
        reject();
        return;
    }
    QWidget *top = _pages->widget(_pages->count() - 1);
    // removeWidget() only takes the page out of the stack and does not delete it. Deletion waits
    // for the event loop because the call may come from a slot of that very page.
    _pages->removeWidget(top);
    top->deleteLater();
    _pages->setCurrentIndex(_pages->count() - 1);
}

QWidget *EmbeddedScreenDialog::currentPage() const
{
    return _pages->currentWidget();
}

// 95 % of the window's width and 92 % of its height, kept 24 inside its edges, at least 280 wide.
QRect EmbeddedScreenDialog::surfaceGeometry(const QSize &overlay) const
{
    // The smaller limit wins: at 1000 wide 950 beats 952, at 400 wide 352 beats 380. The minimum
    // comes last and may eat into the inset: at 300 wide, 252 is raised to 280, leaving 10 on each
    // side.
    const int width = qMax(kEmbeddedMinWidth,
        qMin(int(overlay.width() * kEmbeddedWidthShare), overlay.width() - 2 * kEmbeddedInset));
    const int height
        = qMin(int(overlay.height() * kEmbeddedHeightShare), overlay.height() - 2 * kEmbeddedInset);
    return { (overlay.width() - width) / 2, (overlay.height() - height) / 2, width, height };
}

EmbeddedScreenDialog *showEmbeddedScreenDialog(QWidget *context, QWidget *screen)
{
    // Parented to the top-level window, so the overlay is not tied to the context widget's own
    // area or lifetime.
    auto *dialog = new EmbeddedScreenDialog(screen, context ? context->window() : nullptr);
    // The returned pointer dangles once the dialog has closed; callers that keep it longer need a
    // QPointer.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}
