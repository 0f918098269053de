/*
 * Sizes a dialog to its window: each geometry request first fixes the scroll area's height, then
 * picks a width step and centres the surface. Below the smallest step the base dialog chooses the
 * geometry.
 */
#include "presentation/common/widgets/dialogs/responsive_dialog.h"

#include "ui/theme.h"

#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kMaxContentHeightShare = 0.8;

} // namespace

std::optional<int> responsiveDialogContentWidth(qreal windowWidth)
{
    // Tested from the widest down, so the first match wins: 1000 fails 1200, passes 900 and gives
    // 700.
    if (windowWidth >= 1200)
        return 800;
    if (windowWidth >= 900)
        return 700;
    if (windowWidth >= 600)
        return 560;
    return std::nullopt;
}

ResponsiveDialog::ResponsiveDialog(const QString &title, QWidget *content, QWidget *parent)
    : ui::Dialog(title, parent)
    , _scroll(new QScrollArea)
{
    setObjectName(u"responsiveDialog"_s);
    _scroll->setObjectName(u"responsiveDialogContent"_s);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area takes ownership of the content.
    _scroll->setWidget(content);
    contentLayout()->addWidget(_scroll);
}

QRect ResponsiveDialog::surfaceGeometry(const QSize &overlay) const
{
    const int maxContentHeight = int(overlay.height() * kMaxContentHeightShare);
    const int contentHeight = qMin(_scroll->widget()->sizeHint().height(), maxContentHeight);
    // Must precede the measuring below, which counts the scroll area's height. In an overlay 800
    // high, content of 900 is held to 640 and scrolls.
    _scroll->setFixedHeight(contentHeight);
    const std::optional<int> contentWidth = responsiveDialogContentWidth(overlay.width());
    if (!contentWidth)
        return ui::Dialog::surfaceGeometry(overlay);
    const QMargins padding = ui::theme().components.dialog.padding;
    const int width = qMin(*contentWidth + padding.left() + padding.right(), overlay.width());
    // heightForWidth is not positive when the layout has no width-dependent height; the size hint
    // then stands in.
    const int height = qMin(surface()->heightForWidth(width) > 0 ? surface()->heightForWidth(width)
                                                                 : surface()->sizeHint().height(),
        overlay.height());
    return { (overlay.width() - width) / 2, (overlay.height() - height) / 2, width, height };
}
