#include "presentation/features/administration/backoffice/backoffice_sections.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/theme/radius_scale_theme.h"
#include "core/utils/time/date_time.h"
#include "core/utils/time/time_ago.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/chat_route_backoffice_settings_texts.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/info_chip.h"
#include "presentation/common/widgets/labels/elided_label.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/administration/shared/admin_moments.h"

#include "ui/box_layouts.h"
#include "ui/flow_layout.h"
#include "ui/icons.h"
#include "ui/painting.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

constexpr int kBackofficeCircleSize = 40;
constexpr int kCircleIconSize = 20;
constexpr int kBackofficeHeaderIconSize = 20;
constexpr qreal kRecentAvatarRadius = 20;

QString backofficeUserText(const Json &object, const char *key)
{
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string())
        return {};
    return QString::fromStdString(found->get<std::string>());
}

} // namespace

CircleIcon::CircleIcon(const QString &icon, const QColor &color, qreal wash, QWidget *parent)
    : QWidget(parent)
    , _icon(icon)
    , _color(color)
    , _wash(wash)
{
    setFixedSize(kBackofficeCircleSize, kBackofficeCircleSize);
}

void CircleIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ui::withAlpha(_color, _wash));
    painter.drawEllipse(rect());
    const QRectF box(QPointF(0, 0), QSizeF(kCircleIconSize, kCircleIconSize));
    ui::paintIcon(painter, box.translated(QRectF(rect()).center() - box.center()), _icon,
        readableAccent(_color));
}

QWidget *sectionHeader(
    const QString &name, const QString &title, const QString &icon, std::optional<qint64> count)
{
    const ui::Theme &theme = ui::theme();
    auto *header = new QWidget;
    header->setObjectName(name);
    auto *row = ui::row(header, theme.spacing.sm);
    row->addWidget(IconView::themed(
        icon, kBackofficeHeaderIconSize, [] { return ui::theme().colors.primary; }));
    auto *label = styledLabel(title, theme.text.titleLarge.withWeight(600));
    row->addWidget(label);
    if (count && *count > 0) {
        auto *badge = new PillLabel([] { return argb(fixedcolors::kOrange500); },
            [] { return argb(fixedcolors::kGrey900); });
        badge->setObjectName(name + u"Count"_s);
        badge->setText(QString::number(*count));
        badge->setFont(theme.font(theme.text.labelMedium.withWeight(700)));
        row->addWidget(badge);
    }
    row->addStretch(1);
    return header;
}

QWidget *recentUserTile(
    state::Scope &scope, const Json &user, const AppLocalizations &l10n, const QDateTime &now)
{
    const ui::Theme &theme = ui::theme();
    auto *tile = new QWidget;
    tile->setObjectName(u"recentUser"_s);
    const QString name = backofficeUserText(user, "name");
    auto *row = ui::row(tile, theme.spacing.md, {},
        QMargins(theme.spacing.lg, theme.spacing.md, theme.spacing.lg, theme.spacing.md));
    row->addWidget(new UserAvatar({ .avatarUrl = backofficeUserText(user, "avatar"),
                       .name = name,
                       .radius = kRecentAvatarRadius }),
        0, Qt::AlignTop);

    auto *nameLabel = new ElidedLabel(name);
    nameLabel->setObjectName(u"recentUserName"_s);
    nameLabel->setFont(theme.font(theme.text.bodyLarge.withWeight(600)));
    auto *email = new ElidedLabel(backofficeUserText(user, "email"));
    email->setObjectName(u"recentUserEmail"_s);
    email->setFont(theme.font(theme.text.bodySmall));
    keepMutedText(email);

    auto *chips = new QWidget;
    auto *flow = new ui::FlowLayout(chips, theme.spacing.md);
    flow->setRowSpacing(theme.spacing.xxs);
    flow->setContentsMargins({});
    const QColor muted = theme.colors.onSurfaceVariant;
    const QString company = backofficeUserText(user, "company_name");
    if (!company.isEmpty()) {
        auto *chip = new InfoChip({ .label = company, .icon = u"business"_s, .color = muted });
        chip->setObjectName(u"recentUserCompany"_s);
        flow->addWidget(chip);
    }
    // The day of the sign-up as it was where the operator is.
    if (const auto created = adminDayText(scope, l10n, backofficeUserText(user, "created_at"))) {
        auto *chip
            = new InfoChip({ .label = *created, .icon = u"calendar_today"_s, .color = muted });
        chip->setObjectName(u"recentUserCreated"_s);
        flow->addWidget(chip);
    }
    InfoChip *signIn = nullptr;
    if (const auto login = DateTime::parse(backofficeUserText(user, "last_login_at")))
        signIn = new InfoChip(
            { .label = timeAgo(login->toQDateTime().toLocalTime(), now, texts::timeagoLocale(l10n)),
                .icon = u"access_time"_s,
                .color = muted });
    else
        signIn = new InfoChip({ .label = texts::backofficeNeverLoggedIn(l10n),
            .icon = u"access_time"_s,
            .color = muted });
    signIn->setObjectName(u"recentUserSignIn"_s);
    flow->addWidget(signIn);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->addWidget(nameLabel);
    texts->addWidget(email);
    texts->addSpacing(theme.spacing.xs);
    texts->addWidget(chips);
    row->addLayout(texts, 1);
    return tile;
}
