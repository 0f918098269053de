/*
 * Turns a role name into a colour and a word and paints them as a rounded badge. The style is
 * settled once at construction and shared by the label and paintEvent, so a changed role needs a
 * new badge.
 */
#include "presentation/common/chat/input/role_badge.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/theme/radius_scale_theme.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/common_labels.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRoleBadgeRadius = 12;
constexpr int kRoleBadgeTextSize = 10;

} // namespace

// Matching is done on a lower-case copy, so "Owner" and "OWNER" get the same style. A name that
// matches nothing keeps the caller's own spelling as its label, not the lower-case key, and an
// empty role gives a grey badge without a word.
RoleStyle RoleBadge::styleOf(const QString &role, const AppLocalizations &l10n)
{
    const QString key = role.toLower();
    if (key == u"owner")
        return { argb(fixedcolors::kOchre), texts::ownerRole(l10n) };
    if (key == u"admin")
        return { argb(fixedcolors::kBlue500), texts::adminRole(l10n) };
    if (key == u"member")
        return { argb(fixedcolors::kGrey500), texts::member(l10n) };
    if (key == u"fabricator")
        return { argb(fixedcolors::kGreen500), texts::roleFabricator(l10n) };
    if (key == u"sales")
        return { argb(fixedcolors::kPurple500), texts::roleSales(l10n) };
    return { argb(fixedcolors::kGrey500), role };
}

// The label's initializer reads `_style.label`, so `_style` has to stay declared before `_label`:
// members are initialized in the order of declaration.
RoleBadge::RoleBadge(const QString &role, const AppLocalizations &l10n, QWidget *parent)
    : QWidget(parent)
    , _style(styleOf(role, l10n))
    , _label(new QLabel(_style.label, this))
{
    setObjectName(u"roleBadge"_s);
    // Keeps the badge at the size of its word and margins when a layout has room to spare.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    const ui::Theme &theme = ui::theme();
    _label->setObjectName(u"roleBadgeLabel"_s);
    _label->setTextFormat(Qt::PlainText);
    ui::TextStyle text = theme.text.labelSmall.withWeight(QFont::DemiBold);
    text.size = kRoleBadgeTextSize;
    text.letterSpacing = 0;
    _label->setFont(theme.font(text));
    keepAccentText(_label, _style.color);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(
        theme.spacing.sm, theme.spacing.xxs, theme.spacing.sm, theme.spacing.xxs);
    row->addWidget(_label);
}

void RoleBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The one-pixel pen is centred on the outline. Half a pixel of inset keeps the border whole
    // inside the widget: at a width of 40 the box runs from 0.5 to 39.5.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = scaledRadius(CornerRadii::circular(kRoleBadgeRadius)).topLeft.width();
    painter.setPen(QPen(ui::withAlpha(_style.color, kBorderOpacity), 1));
    painter.setBrush(ui::withAlpha(_style.color, kFillOpacity));
    painter.drawRoundedRect(box, radius, radius);
}
