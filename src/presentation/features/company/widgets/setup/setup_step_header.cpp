/*
 * Lays out the head of a wizard page: an icon on a coloured tile beside a title and subtitle.
 * Everything is fixed at construction, so a header with other texts is a new widget. The tile
 * paints itself and reads the theme each time.
 */
#include "presentation/features/company/widgets/setup/setup_step_header.h"

#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int kHeaderTileSize = 48;
constexpr int kHeaderIconSize = 26;

// The icon on its tile, both in the colours of the theme in force when painted.
class IconTile : public QWidget {
public:
    explicit IconTile(const QString &iconName, QWidget *parent)
        : QWidget(parent)
        , _iconName(iconName)
    {
        setFixedSize(kHeaderTileSize, kHeaderTileSize);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const ui::Theme &theme = ui::theme();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme.colors.primaryContainer);
        painter.drawRoundedRect(rect(), 12, 12);
        // Half of what the icon leaves free: (48 - 26) / 2 puts its corner at 11, 11 and so
        // centres it on the tile.
        const QPointF corner = QPointF(width() - kHeaderIconSize, height() - kHeaderIconSize) / 2;
        ui::paintIcon(painter, QRectF(corner, QSizeF(kHeaderIconSize, kHeaderIconSize)), _iconName,
            theme.colors.onPrimaryContainer);
    }

private:
    QString _iconName;
};

} // namespace

SetupStepHeader::SetupStepHeader(
    const QString &iconName, const QString &title, const QString &subtitle, QWidget *parent)
    : QWidget(parent)
{
    const ui::Theme &theme = ui::theme();
    auto *row = new QHBoxLayout(this);
    // Only the bottom has a margin, which separates the header from what the page places under it.
    row->setContentsMargins(0, 0, 0, theme.spacing.lg);
    row->setSpacing(theme.spacing.lg);
    // Aligned to the top, so the tile stays beside the first line when the title or subtitle
    // wraps.
    row->addWidget(new IconTile(iconName, this), 0, Qt::AlignTop);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(ui::theme().spacing.xxs);
    auto *titleLabel = new QLabel(title, this);
    titleLabel->setObjectName(QStringLiteral("setupStepTitle"));
    titleLabel->setFont(theme.font(theme.text.titleLarge));
    titleLabel->setWordWrap(true);
    auto *subtitleLabel = new QLabel(subtitle, this);
    subtitleLabel->setWordWrap(true);
    keepMutedText(subtitleLabel);
    lines->addWidget(titleLabel);
    lines->addWidget(subtitleLabel);
    // The stretch gives the texts all the width beside the tile, which the wrapping labels need to
    // break late.
    row->addLayout(lines, 1);
}
