#include "presentation/common/chat/client_sheet/deleted_project_composer.h"

#include "l10n/texts/chat_route_backoffice_settings_texts.h"
#include "presentation/common/widgets/fields/selector_row_parts.h"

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
    row->addStretch(1);
    row->addWidget(rowIcon(u"lock"_s, theme.colors.onSurfaceVariant, theme.spacing.lg));
    QLabel *text = rowText(texts::projectDeletedChatReadOnly(l10n), theme.text.bodySmall,
        theme.colors.onSurfaceVariant);
    text->setObjectName(u"deletedProjectText"_s);
    text->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    row->addWidget(text);
    row->addStretch(1);
}

void DeletedProjectComposer::paintEvent(QPaintEvent *)
{
    const ui::Theme &theme = ui::theme();
    QPainter painter(this);
    painter.fillRect(rect(), theme.colors.surfaceContainerHighest);
    painter.fillRect(QRect(0, 0, width(), 1), theme.colors.outlineVariant);
}
