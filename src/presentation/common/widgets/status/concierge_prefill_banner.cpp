/*
 * Builds a row of icon, title and body inside an inner box, and paints the rounded background
 * behind that box from the outer widget. The box is tied to the painting by its object name alone.
 * Texts are taken once, at construction, from the localizations of the parent.
 */
#include "presentation/common/widgets/status/concierge_prefill_banner.h"

#include "core/theme/radius_scale_theme.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/shared_view_invoice_field_work_texts.h"

#include "ui/icons.h"
#include "ui/painting.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ConciergePrefillBanner::ConciergePrefillBanner(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"conciergePrefillBanner"_s);
    const ui::Theme &t = ui::theme();
    const AppLocalizations l10n = AppLocalizations::of(parent);
    const QColor foreground = t.colors.onPrimaryContainer;
    auto *outer = new QVBoxLayout(this);
    // The bottom margin is 0, so whatever follows the banner sets its own distance.
    outer->setContentsMargins(
        ui::theme().spacing.lg, ui::theme().spacing.md, ui::theme().spacing.lg, 0);
    auto *box = new QWidget;
    // The paint method finds the box by this very name; change both together, since the result is
    // used there without a null check.
    box->setObjectName(u"conciergePrefillBox"_s);
    outer->addWidget(box);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(ui::theme().spacing.md, ui::theme().spacing.md, ui::theme().spacing.md,
        ui::theme().spacing.md);
    row->setSpacing(ui::theme().spacing.md);
    auto *icon = new QLabel;
    icon->setPixmap(ui::icon(u"auto_awesome"_s, foreground, 20).pixmap(20));
    row->addWidget(icon, 0, Qt::AlignTop);
    auto *column = new QVBoxLayout;
    auto *title = new QLabel(texts::conciergePrefillBannerTitle(l10n));
    title->setObjectName(u"conciergePrefillTitle"_s);
    QFont titleFont = t.font(t.text.titleSmall);
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);
    auto *body = new QLabel(texts::conciergePrefillBannerBody(l10n));
    body->setObjectName(u"conciergePrefillBody"_s);
    body->setWordWrap(true);
    body->setFont(t.font(t.text.bodySmall));
    for (QLabel *label : { title, body }) {
        label->setStyleSheet(u"color: %1;"_s.arg(foreground.name()));
        column->addWidget(label);
    }
    row->addLayout(column, 1);
}

void ConciergePrefillBanner::paintEvent(QPaintEvent *)
{
    // The box is a direct child, so its geometry is already in the coordinates this painter uses,
    // and the outer margins stay unpainted.
    const QWidget *box = findChild<QWidget *>(u"conciergePrefillBox"_s);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The base radius of 12 is multiplied by the theme's scale: a factor of 1.5 would give 18.
    const qreal radius = 12 * RadiusScaleTheme::of(ui::theme());
    painter.fillPath(
        ui::roundedPath(QRectF(box->geometry()), radius), ui::theme().colors.primaryContainer);
}
