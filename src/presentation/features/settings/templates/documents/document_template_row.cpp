/*
 * Draws one template as a clickable row with its icon, name, badges, slug and actions menu. The
 * row and the menu's edit entry run the same function, which the maker passes in; duplicating and
 * deleting are reached through the menu alone. The widgets are built once from the arguments, so a
 * changed template needs a new row.
 */
#include "presentation/features/settings/templates/documents/document_template_row.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_route_backoffice_settings_texts.h"
#include "l10n/texts/common_labels.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/status_badge.h"
#include "presentation/features/settings/template_lists/template_actions_menu.h"

#include "ui/box_layouts.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace {

constexpr int kDocumentRowIconSize = 24;

} // namespace

// Keeps its own copy of onEdit for the click, as the arguments are gone once the constructor
// returns.
DocumentTemplateRow::DocumentTemplateRow(Args args, QWidget *parent)
    : QWidget(parent)
    , _onEdit(args.onEdit)
{
    // Carries the id, so each row of a list can be found by name.
    setObjectName(u"documentTemplateRow_"_s + args.id);
    setCursor(Qt::PointingHandCursor);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();

    auto *icon = new QLabel;
    if (args.isActive)
        keepAccentIcon(icon, args.icon, kDocumentRowIconSize, theme.colors.primary);
    else
        keepAccentIcon(icon, args.icon, kDocumentRowIconSize, theme.colors.onSurfaceVariant);
    auto *name = new QLabel(args.name);
    name->setObjectName(u"documentTemplateName"_s);
    // Plain text, so a name that contains markup such as <b> shows as it was typed and is not
    // rendered. The slug is treated the same way.
    name->setTextFormat(Qt::PlainText);
    name->setFont(theme.font(theme.text.titleSmall));
    auto *title = new QWidget;
    QHBoxLayout *titleRow = ui::row(title, theme.spacing.sm, { name });
    // The badges are independent tests here. The sign-off list sets inUse only for an active
    // template and the contract list leaves it false, so neither shows both.
    if (args.inUse) {
        auto *mark = new StatusBadge({ .label = texts::installSignOffDefaultTemplate(l10n),
            .variant = BadgeVariant::primary });
        mark->setObjectName(u"documentTemplateInUse"_s);
        titleRow->addWidget(mark);
    }
    if (!args.isActive) {
        auto *mark = new StatusBadge({ .label = texts::inactive(l10n) });
        mark->setObjectName(u"documentTemplateInactive"_s);
        titleRow->addWidget(mark);
    }
    // Takes the spare width, which keeps the badges next to the name.
    titleRow->addStretch(1);
    auto *slug = new QLabel(args.slug);
    slug->setTextFormat(Qt::PlainText);
    slug->setFont(theme.font(theme.text.bodySmall));
    keepMutedText(slug);
    auto *lines = new QWidget;
    ui::column(lines, theme.spacing.xxs, { title, slug });

    auto *menu = new TemplateActionsMenu(
        { .onEdit = args.onEdit, .onDuplicate = args.onDuplicate, .onDelete = args.onDelete });
    menu->setObjectName(u"documentTemplateMenu"_s);
    QHBoxLayout *row = ui::row(this, theme.spacing.md);
    row->setContentsMargins(theme.spacing.lg, theme.spacing.sm, theme.spacing.sm, theme.spacing.sm);
    row->addWidget(icon);
    row->addWidget(lines, 1);
    row->addWidget(menu);
}

// QWidget ignores a press by default, which would pass it on to the parent, and the release would
// then go there as well.
void DocumentTemplateRow::mousePressEvent(QMouseEvent *event)
{
    // Taken, so that its release opens the template.
    event->accept();
}

void DocumentTemplateRow::mouseReleaseEvent(QMouseEvent *event)
{
    // Only the left button counts, and only when it is let go inside the row: pressing and
    // dragging off before the release cancels the click. The function is called without a test, so
    // onEdit must be set.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        _onEdit();
    QWidget::mouseReleaseEvent(event);
}
