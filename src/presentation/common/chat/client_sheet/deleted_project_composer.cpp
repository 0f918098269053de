/*
 * Shows a lock icon and a wrapped read-only notice on a painted bar, with no field to write in.
 */
#include "presentation/common/chat/client_sheet/deleted_project_composer.h"

#include "l10n/texts/chat_route_backoffice_settings_texts.h"
#include "presentation/common/chat/sheet/chat_header_parts.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

using namespace Qt::StringLiterals;

DeletedProjectComposer::DeletedProjectComposer(const AppLocalizations &l10n, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"deletedProjectComposer"_s);
    const ui::Theme &theme = ui::theme();
    auto *row = new QHBoxLayout(this);
    const int margin = theme.spacing.lg;
    row->setContentsMargins(margin, margin, margin, margin);
    row->setSpacing(theme.spacing.sm);
    // This stretch and the equal one at the end share the spare width, which keeps the icon and
    // the text centred.
    row->addStretch(1);
    row->addWidget(chatHeaderIcon(u"lock"_s, theme.spacing.lg, theme.colors.onSurfaceVariant));
    // The whole notice shows on a narrow sheet too: it wraps, never cut.
    QLabel *text = styledLabel(texts::projectDeletedChatReadOnly(l10n), theme.text.bodySmall);
    text->setObjectName(u"deletedProjectText"_s);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    keepMutedText(text);
    row->addWidget(text);
    row->addStretch(1);
}

// The background covers the whole widget, so the one-pixel line along the top edge has to be drawn
// after it. The colours are read from the theme on each paint, so a repaint picks up the current
// ones.
void DeletedProjectComposer::paintEvent(QPaintEvent *)
{
    const ui::Theme &theme = ui::theme();
    QPainter painter(this);
    painter.fillRect(rect(), theme.colors.surfaceContainerHighest);
    painter.fillRect(QRect(0, 0, width(), 1), theme.colors.outlineVariant);
}
