/*
 * Shows whether a company is linked, as a coloured band with an icon and a status line, above a
 * tile that leads to the review settings. setLinked is the one place that sets the band's look and
 * text; the constructor calls it for the initial state and changeEvent calls it again with the
 * remembered flag. The section does no linking or navigation: the tile's click leaves as a signal.
 */
#include "presentation/features/company/widgets/edit/google_reviews_section.h"

#include "core/theme/fixed_colors.h"
#include "l10n/page_texts.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "l10n/texts/support_reviews_reports.h"
#include "presentation/common/widgets/app_glass.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/company/widgets/edit/company_edit_colors.h"

#include "ui/card.h"
#include "ui/icons.h"
#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb kLinkedTint = fixedcolors::kGreen500;

} // namespace

GoogleReviewsSection::GoogleReviewsSection(const AppLocalizations &l10n, QWidget *parent)
    : QWidget(parent)
    , _l10n(l10n)
    , _band(new QWidget)
    , _icon(new QLabel)
    , _status(new QLabel)
{
    setObjectName(u"googleReviewsSection"_s);
    _band->setObjectName(u"googleLinkBand"_s);
    // The band is a plain widget coloured through its palette; without this flag setLinked's fill
    // would not be painted.
    _band->setAutoFillBackground(true);
    _status->setObjectName(u"googleLinkStatus"_s);
    // A fixed name, not a translated text, so the label is not kept and changeEvent leaves it
    // alone.
    auto *title = new QLabel(u"Google Reviews"_s);
    QFont semiBold = ui::theme().font(ui::theme().text.titleMedium);
    semiBold.setWeight(QFont::DemiBold);
    title->setFont(semiBold);
    auto *description = new QLabel(texts::googleReviewsDescription(l10n));
    _description = description;
    description->setWordWrap(true);
    description->setFont(ui::theme().font(ui::theme().text.bodySmall));

    auto *bandRow = new QHBoxLayout(_band);
    bandRow->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.lg,
        ui::theme().spacing.lg, ui::theme().spacing.lg);
    bandRow->setSpacing(ui::theme().spacing.md);
    bandRow->addWidget(_icon);
    bandRow->addWidget(_status, 1);

    auto *settings = new ui::ListTile(texts::reviewSettings(l10n));
    // The tile and the description are kept as members because their texts have to be set again
    // after a language change.
    _settings = settings;
    settings->setObjectName(u"reviewSettingsTile"_s);
    settings->setLeadingIcon(u"settings"_s);
    settings->setTrailingIcon(u"chevron_right"_s);
    connect(
        settings, &QAbstractButton::clicked, this, &GoogleReviewsSection::reviewSettingsRequested);

    auto *card = new ui::Card(ui::Card::Variant::Filled);
    // The band and the tile run to the card's edges; the band's own layout supplies its padding.
    card->contentLayout()->setContentsMargins(0, 0, 0, 0);
    card->contentLayout()->setSpacing(0);
    card->contentLayout()->addWidget(_band);
    card->contentLayout()->addWidget(settings);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(title);
    column->addSpacing(ui::theme().spacing.sm);
    column->addWidget(description);
    column->addSpacing(ui::theme().spacing.lg);
    column->addWidget(card);
    // Gives the band its first colour, icon and text, and so must follow the creation of all three
    // widgets.
    setLinked(false);
}

// Applies the whole state on each call without comparing it with the previous one. Calling it
// again with the same value is therefore the way to refresh the text and the colours.
void GoogleReviewsSection::setLinked(bool linked)
{
    _linked = linked;
    const ui::ColorScheme &colors = ui::theme().colors;
    const QColor fill = linked
        ? AppGlass::tintFill(QColor::fromRgba(kLinkedTint), colors.brightness)
        : colors.surfaceContainerHighest;
    const QColor text = linked ? readableAccent(QColor::fromRgba(companycolors::kSuccessGreen))
                               : colors.onSurface;
    // Works on a copy of the band's palette and changes only the window role, the one used for
    // filling the background.
    QPalette palette = _band->palette();
    palette.setColor(QPalette::Window, fill);
    _band->setPalette(palette);
    // The tinted band is too light for the green as text; the mark beside it carries the colour.
    setTextColor(_status, colors.onSurface);
    _status->setText(linked ? texts::companyLinkedToGoogle(_l10n) : texts::companyNotLinked(_l10n));
    // Linked gives a check mark in the readable green; not linked gives a broken link in the
    // theme's quieter text colour.
    _icon->setPixmap(ui::icon(
        linked ? u"check_circle"_s : u"link_off"_s, linked ? text : colors.onSurfaceVariant, 24)
                         .pixmap(24, 24));
}

void GoogleReviewsSection::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LocaleChange)
        return;
    _l10n = pageTexts(this);
    _description->setText(texts::googleReviewsDescription(_l10n));
    _settings->setText(texts::reviewSettings(_l10n));
    // The link state has not changed, but its status line was written in the old language.
    setLinked(_linked);
}
