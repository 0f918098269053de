/*
 * Shows a tinted notice whose type selects the tone, the default icon and the painted colours.
 * With a dismiss id, the constructor reads a stored flag to decide whether the banner starts
 * hidden, and the close button sets that flag. The store is held as a plain pointer and used again
 * on closing, so it must outlive the banner.
 */
#include "presentation/common/widgets/status/info_banner.h"

#include "core/theme/radius_scale_theme.h"
#include "presentation/common/widgets/colors/alert_colors.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "prefs/preferences.h"
#include "ui/buttons/icon_button.h"
#include "ui/icons.h"
#include "ui/painting.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The error type maps to the danger tone. Neutral leaves the switch and shares the final return,
// which also gives any value outside the enumeration a defined result.
AlertTone toneOf(InfoBannerType type)
{
    switch (type) {
    case InfoBannerType::info:
        return AlertTone::info;
    case InfoBannerType::warning:
        return AlertTone::warning;
    case InfoBannerType::error:
        return AlertTone::danger;
    case InfoBannerType::success:
        return AlertTone::success;
    case InfoBannerType::neutral:
        break;
    }
    return AlertTone::neutral;
}

// A dismissal that cannot be read counts as dismissed: the notice stays out of the way.
bool readDismissed(const prefs::Preferences *store, const QString &key)
{
    // A banner that has a dismiss id but no store therefore starts hidden.
    if (!store)
        return true;
    try {
        // A key that was never written means the notice has not been closed yet, so it is shown.
        return store->getBool(key).value_or(false);
    } catch (const prefs::TypeMismatch &) {
        return true;
    }
}

// Reads the brightness at each call, which lets the painted fill and border follow a theme change.
AlertColors bannerColors(InfoBannerType type)
{
    return AlertColors::resolve(ui::theme().colors.brightness, toneOf(type));
}

} // namespace

InfoBanner::InfoBanner(const Options &options, prefs::Preferences *store, QWidget *parent)
    : QWidget(parent)
    , _options(options)
    , _store(store)
    , _iconName(options.iconName.isEmpty() ? defaultIconName(options.type) : options.iconName)
{
    setObjectName(u"infoBanner"_s);
    // Without a dismiss id the store is not consulted and the banner starts visible.
    if (!_options.dismissId.isEmpty())
        _dismissed = readDismissed(_store, preferenceKey(_options.dismissId));
    build();
    // A banner without a parent yet is shown by the layout that takes it in: shown here, it would
    // open as a window of its own for a moment, and close a pop-up menu that is open meanwhile.
    if (_dismissed)
        hide();
    else if (parentWidget())
        show();
}

// Info and neutral share the last icon; the constructor asks for this name only when the options
// give none.
QString InfoBanner::defaultIconName(InfoBannerType type)
{
    switch (type) {
    case InfoBannerType::warning:
        return u"warning_amber"_s;
    case InfoBannerType::error:
        return u"error_outline"_s;
    case InfoBannerType::success:
        return u"check_circle_outline"_s;
    case InfoBannerType::info:
    case InfoBannerType::neutral:
        break;
    }
    return u"info_outline"_s;
}

// The id "tax" gives "info_banner_dismissed_tax". Changing the prefix would bring back banners
// that users have already closed, because their stored flags would no longer be found.
QString InfoBanner::preferenceKey(const QString &dismissId)
{
    return u"info_banner_dismissed_"_s + dismissId;
}

void InfoBanner::build()
{
    const ui::Theme &t = ui::theme();
    const AlertColors colors = bannerColors(_options.type);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(_options.padding.value_or(QMargins(ui::theme().spacing.md,
        ui::theme().spacing.md, ui::theme().spacing.md, ui::theme().spacing.md)));
    row->setSpacing(ui::theme().spacing.md);
    auto *icon = new QLabel;
    icon->setObjectName(u"infoBannerIcon"_s);
    icon->setPixmap(ui::icon(_iconName, colors.foreground, 18).pixmap(18));
    row->addWidget(icon, 0, Qt::AlignTop);

    auto *text = new QVBoxLayout;
    text->setSpacing(ui::theme().spacing.xxs);
    if (!_options.title.isEmpty()) {
        auto *title = new QLabel(_options.title);
        title->setObjectName(u"infoBannerTitle"_s);
        title->setWordWrap(true);
        QFont font = t.font(t.text.titleSmall);
        font.setWeight(QFont::DemiBold);
        title->setFont(font);
        keepTextColor(title, [] { return ui::theme().colors.onSurface; });
        text->addWidget(title);
    }
    auto *message = new QLabel(_options.message);
    message->setObjectName(u"infoBannerMessage"_s);
    // The message is shown literally, so markup in it is not interpreted.
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);
    message->setFont(t.font(t.text.bodySmall));
    keepMutedText(message);
    text->addWidget(message);
    row->addLayout(text, 1);

    // No id means nothing to remember a dismissal under, so the row ends here without a close
    // button and dismiss() is never connected.
    if (_options.dismissId.isEmpty())
        return;
    auto *close = new ui::IconButton(u"close"_s);
    close->setObjectName(u"infoBannerClose"_s);
    close->setContentColor(colors.foreground);
    connect(close, &ui::IconButton::clicked, this, &InfoBanner::dismiss);
    row->addWidget(close, 0, Qt::AlignTop);
}

// Hides this banner and records the choice. Another open banner with the same id stays visible,
// since the flag is read only during construction.
void InfoBanner::dismiss()
{
    _dismissed = true;
    hide();
    if (_store)
        _store->setBool(preferenceKey(_options.dismissId), true);
}

void InfoBanner::paintEvent(QPaintEvent *)
{
    const AlertColors colors = bannerColors(_options.type);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A card takes the theme's card radius as it stands; otherwise 8 is scaled, so a factor of 0.5
    // would give 4.
    const qreal radius = _options.card ? ui::theme().components.card.radius
                                       : 8 * RadiusScaleTheme::of(ui::theme());
    const QPainterPath path
        = ui::roundedPath(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius);
    painter.fillPath(path, colors.fill);
    // A card has only its fill. The border relies on the half-pixel inset above to land on whole
    // pixels.
    if (!_options.card) {
        painter.setPen(QPen(colors.border, 1));
        painter.drawPath(path);
    }
}
