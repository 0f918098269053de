/*
 * Builds a plain support panel with a title and a close button, and paints its surface and left
 * border itself. Closing goes through the sidebar's state instead of the widget: the click changes
 * the provider, and the shell that watches it removes the panel.
 */
#include "presentation/common/support/support_sidebar_panel.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "presentation/common/support/support_sidebar_panel_provider.h"
#include "presentation/common/support/support_sidebar_provider.h"

#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

QWidget *buildSupportSidebarPanel(state::Scope &scope, QWidget *parent)
{
    return new SupportSidebarPanel(scope, parent);
}

SupportSidebarPanel::SupportSidebarPanel(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("supportSidebarPanel"));
    const AppLocalizations l10n = AppLocalizations::of(parent);
    auto *column = new QVBoxLayout(this);
    // The left margin of 1 keeps child widgets off the border that paintEvent draws there.
    column->setContentsMargins(1, 0, 0, 0);
    auto *header = new QHBoxLayout;
    header->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.sm,
        ui::theme().spacing.sm, ui::theme().spacing.sm);
    auto *title = new QLabel(texts::support(l10n));
    QFont font = title->font();
    font.setPixelSize(16);
    font.setBold(true);
    title->setFont(font);
    // The stretch gives the title all spare width, which pushes the close button to the right end.
    header->addWidget(title, 1);
    auto *close = new ui::IconButton(QStringLiteral("close"));
    close->setObjectName(QStringLiteral("supportSidebarClose"));
    close->setToolTip(texts::close(l10n));
    // The scope is captured by reference, so it must outlive the panel.
    connect(close, &QAbstractButton::clicked, this,
        [&scope] { scope.notifier(supportSidebarProvider)->close(); });
    header->addWidget(close);
    column->addLayout(header);
    column->addStretch(1);
}

void SupportSidebarPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const ui::Theme &theme = ui::theme();
    painter.fillRect(rect(), theme.colors.surface);
    // Drawn after the surface, which would otherwise cover it.
    painter.fillRect(QRect(0, 0, 1, height()), theme.colors.outlineVariant);
}
