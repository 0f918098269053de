#include "presentation/features/administration/backoffice/backoffice_styles.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/theme/radius_scale_theme.h"
#include "presentation/common/widgets/images/icon_view.h"

#include "ui/painting.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kIconChipWash = 0.18;
constexpr qreal kIconChipRadius = 8;
constexpr qreal kTintedFill = 0.10;
constexpr qreal kTintedBorder = 0.30;
constexpr qreal kTintedRadius = 12;

qreal backofficeScaled(qreal radius)
{
    return scaledRadius(CornerRadii::circular(radius)).topLeft.width();
}

struct BackofficeTypeStyle {
    const char *type;
    QRgb color;
    const char16_t *emoji;
};

// Exact types only: a type the list does not hold gets the bell.
constexpr BackofficeTypeStyle kBackofficeTypeStyles[] = {
    { "admin_new_company", fixedcolors::kBlue500, u"\U0001F3E2" },
    { "admin_company_pending", fixedcolors::kAmber700, u"\u23F3" },
    { "admin_new_user", fixedcolors::kIndigo500, u"\U0001F464" },
    { "admin_new_quote", fixedcolors::kGreen500, u"\U0001F4CA" },
    { "admin_new_project", fixedcolors::kPurple500, u"\U0001F4C1" },
    { "admin_new_client", fixedcolors::kCyan500, u"\U0001F9D1\u200D\U0001F4BC" },
    { "admin_new_piece", fixedcolors::kGrey600, u"\U0001FAA8" },
    { "admin_review_pending", fixedcolors::kAmber700, u"\u2B50" },
    { "admin_report_flagged", fixedcolors::kRed500, u"\U0001F6A9" },
    { "admin_system", fixedcolors::kBlue500, u"\u2139\uFE0F" },
};

// The wash behind the icon; the icon sits 4 in from every side.
class IconChip : public QWidget {
public:
    IconChip(const QString &icon, const QColor &color, int size, QWidget *parent)
        : QWidget(parent)
        , _color(color)
    {
        auto *row = new QHBoxLayout(this);
        const int inset = ui::theme().spacing.xs;
        row->setContentsMargins(inset, inset, inset, inset);
        row->addWidget(new IconView(icon, size, color));
        setFixedSize(size + 2 * inset, size + 2 * inset);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(ui::roundedPath(rect(), backofficeScaled(kIconChipRadius)),
            ui::withAlpha(_color, kIconChipWash));
    }

private:
    QColor _color;
};

} // namespace

BackofficeEventStyle backofficeEventStyle(const QString &type)
{
    for (const BackofficeTypeStyle &style : kBackofficeTypeStyles)
        if (type == QLatin1StringView(style.type))
            return { argb(style.color), QString::fromUtf16(style.emoji) };
    return { argb(fixedcolors::kGrey600), u"\U0001F514"_s };
}

void TintedDecoration::paint(QPainter &painter, const QRectF &box) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF inside = box.adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(border, 1));
    painter.setBrush(fill);
    painter.drawPath(ui::roundedPath(inside, radius));
    painter.restore();
}

TintedDecoration backofficeTintedDecoration(const QColor &color)
{
    return { ui::withAlpha(color, kTintedFill), ui::withAlpha(color, kTintedBorder),
        backofficeScaled(kTintedRadius) };
}

QWidget *backofficeIconChip(const QString &icon, const QColor &color, int size, QWidget *parent)
{
    return new IconChip(icon, color, size, parent);
}

TintedTile::TintedTile(const QColor &color, QWidget *parent)
    : QWidget(parent)
    , _color(color)
{ }

void TintedTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    backofficeTintedDecoration(_color).paint(painter, rect());
}
