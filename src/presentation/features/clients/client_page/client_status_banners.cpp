/*
 * Builds the notices for a locked and for an inactive client and stacks them in one column, which
 * is hidden when neither applies. Each banner fills a row with an icon and a column of texts, then
 * has it wrapped in a GlassAlert. Object names grow from a common prefix, which lets the inactive
 * banner find its labels again and recolour them once the alert exists. Icon and label colours are
 * passed as functions so that they can be worked out again for another theme.
 */
#include "presentation/features/clients/client_page/client_status_banners.h"

#include "data/models/clients/client.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/contact_import_accounts_client_page.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/glass_alert.h"
#include "presentation/features/clients/client_page/client_page_parts.h"

#include "ui/buttons/button.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb kLockedTint = 0xFFF44336;
constexpr int kBannerIcon = 20;
constexpr int kStatusBannerRadius = 8;
constexpr qreal kDeactivatorOpacity = 0.7;

// `name` is a prefix, not a full object name: "clientInactive" leads to labels called
// clientInactiveTitle, clientInactiveDetail and clientInactiveBy. An empty `detail` or an absent
// `by` leaves its line out.
struct BannerLines {
    QString name;
    QString title;
    QString detail;
    std::optional<QString> by;
};

QLabel *bannerLabel(const QString &text, const QString &name)
{
    QLabel *label = clientPageLine(text);
    label->setObjectName(name);
    return label;
}

// The title, the detail when there is one and the "by" line when the record names a user.
QVBoxLayout *bannerTexts(const BannerLines &lines, const AppLocalizations &l10n)
{
    auto *column = new QVBoxLayout;
    column->setSpacing(ui::theme().spacing.xxs);
    QLabel *title = bannerLabel(lines.title, lines.name + u"Title"_s);
    QFont font = title->font();
    font.setWeight(QFont::DemiBold);
    title->setFont(font);
    column->addWidget(title);
    if (!lines.detail.isEmpty())
        column->addWidget(bannerLabel(lines.detail, lines.name + u"Detail"_s));
    // The test is for presence, not content: an empty name that is present would still produce the
    // line.
    if (lines.by)
        column->addWidget(bannerLabel(texts::by(l10n) + u' ' + *lines.by, lines.name + u"By"_s));
    return column;
}

// The banner's icon in the colour `color` gives for the current theme, also after it changes.
IconView *bannerIcon(const QString &name, std::function<QColor()> color)
{
    auto *icon = new IconView(name, kBannerIcon, color());
    // The icon is the context object of the connection, so Qt drops the connection together with
    // the icon and the captured pointer is not used afterwards.
    QObject::connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, icon,
        [icon, color] { icon->setColor(color()); });
    return icon;
}

GlassAlert *statusBanner(
    QHBoxLayout *row, const QColor &tint, std::optional<AlertTone> tone, const QString &name)
{
    auto *content = new QWidget;
    // Installing the row makes `content` the parent of the widgets already in it. The row stays
    // usable, and inactiveBanner adds its button to it after the alert is built.
    content->setLayout(row);
    row->setContentsMargins({});
    row->setSpacing(ui::theme().spacing.md);
    auto *alert
        = new GlassAlert(content, tint, tone, QMargins(12, 12, 12, 12), kStatusBannerRadius);
    alert->setObjectName(name);
    return alert;
}

QWidget *lockedBanner(const AppLocalizations &l10n, const Client &client)
{
    const QColor tint = QColor::fromRgba(kLockedTint);
    auto *row = new QHBoxLayout;
    // The tint is fixed, but the foreground for it is asked for again after each theme change.
    row->addWidget(
        bannerIcon(u"lock"_s, [tint] { return GlassAlert::foreground(tint); }), 0, Qt::AlignTop);
    row->addLayout(bannerTexts({ .name = u"clientLocked"_s,
                                   .title = texts::clientLocked(l10n),
                                   .detail = client.lockedReason.value_or(QString()),
                                   .by = clientPageUserName(client.lockedByUser) },
                       l10n),
        1);
    return statusBanner(row, tint, std::nullopt, u"clientLockedBanner"_s);
}

// Reads the theme at each call instead of keeping a colour, so it can be handed to keepTextColor
// as a function.
QColor deactivatorColor()
{
    QColor color = ui::theme().colors.onSurfaceVariant;
    color.setAlphaF(kDeactivatorOpacity);
    return color;
}

QWidget *inactiveBanner(
    const AppLocalizations &l10n, const Client &client, std::function<void()> onReactivate)
{
    const ui::Theme &theme = ui::theme();
    // A missing reason and an empty one are treated alike. Here both fall back to the general
    // description, whereas the locked banner simply drops the detail line.
    const QString reason = client.deactivationReason.value_or(QString());
    auto *row = new QHBoxLayout;
    row->addWidget(bannerIcon(u"person_off"_s, [] { return ui::theme().colors.onSurfaceVariant; }),
        0, Qt::AlignTop);
    QVBoxLayout *lines = bannerTexts(
        { .name = u"clientInactive"_s,
            .title = texts::clientInactive(l10n),
            .detail = reason.isEmpty() ? texts::clientInactiveDescription(l10n) : reason,
            .by = clientPageUserName(client.deactivatedByUser) },
        l10n);
    row->addLayout(lines, 1);
    // A tint of on-surface-variant is the neutral tone, which follows the theme.
    GlassAlert *alert = statusBanner(
        row, theme.colors.onSurfaceVariant, AlertTone::neutral, u"clientInactiveBanner"_s);
    // Set after the alert gives its foreground to what it holds.
    keepTextColor(alert->findChild<QLabel *>(u"clientInactiveTitle"_s),
        [] { return ui::theme().colors.onSurface; });
    // This label exists only when the record names a user, so the lookup may find nothing; the
    // title label is created in every case.
    if (auto *by = alert->findChild<QLabel *>(u"clientInactiveBy"_s))
        keepTextColor(by, deactivatorColor);
    // An empty function means that reactivating is not offered, and the banner then has no button.
    if (onReactivate) {
        auto *reactivate = new ui::Button(texts::reactivateClient(l10n), ui::Button::Variant::Text);
        reactivate->setObjectName(u"clientInactiveReactivate"_s);
        reactivate->setIconName(u"person"_s);
        // The callback is moved into the connection and lives as long as the button;
        // `onReactivate` must not be used after this.
        QObject::connect(reactivate, &ui::Button::clicked, reactivate, std::move(onReactivate));
        row->addWidget(reactivate, 0, Qt::AlignVCenter);
    }
    return alert;
}

} // namespace

QWidget *clientStatusBanners(const AppLocalizations &l10n, const Client &client,
    std::function<void()> onReactivate, QWidget *parent)
{
    auto *holder = new QWidget(parent);
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.lg);
    // The two states are checked independently: a client that is both locked and inactive gets two
    // banners, the locked one on top.
    if (client.isLocked)
        column->addWidget(lockedBanner(l10n, client));
    if (!client.isActive)
        column->addWidget(inactiveBanner(l10n, client, std::move(onReactivate)));
    // The holder is returned even when it is empty, so the caller gets a widget in every case;
    // hidden, it takes no room in a layout.
    holder->setVisible(client.isLocked || !client.isActive);
    return holder;
}
