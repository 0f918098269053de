/*
 * Shows one tile per starter template in a bottom sheet and hands back the one clicked. The
 * constructor gets the list from documentStarterTemplates() and passes each entry to addTile(). A
 * click stores that template in `_picked` and accepts the sheet, which ends the exec() in
 * showDocumentStarterSheet() so that the pick can be read.
 */
#include "presentation/common/company/document_starter_sheet.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "presentation/common/company/document_starter_templates.h"

#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

DocumentStarterSheet::DocumentStarterSheet(
    DocumentTemplateType type, const QuotePdfSettings &base, QWidget *parent)
    : ui::BottomSheet(parent)
{
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    setObjectName(u"documentStarterSheet"_s);
    auto *title = new QLabel(texts::presets(l10n));
    title->setObjectName(u"documentStarterHeading"_s);
    title->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.lg,
        ui::theme().spacing.lg, ui::theme().spacing.sm);
    title->setFont(theme.font(theme.text.titleMedium));
    contentLayout()->addWidget(title);
    for (const DocumentTemplate &starter : documentStarterTemplates(l10n, type, base))
        addTile(starter);
    contentLayout()->addSpacing(ui::theme().spacing.sm);
}

void DocumentStarterSheet::addTile(const DocumentTemplate &starter)
{
    auto *tile = new ui::ListTile(starter.name);
    tile->setObjectName(u"documentStarter"_s);
    tile->setLeadingIcon(documentPresetIcon(starter.settings.presetGroup));
    tile->setSubtitle(documentPresetGroupLabel(pageTexts(this), starter.settings.presetGroup));
    // The lambda keeps its own copy of the starter: the list the constructor loops over is gone by
    // the time a tile is clicked.
    connect(tile, &ui::ListTile::clicked, this, [this, starter] {
        _picked = starter;
        accept();
    });
    contentLayout()->addWidget(tile);
}

std::optional<DocumentTemplate> showDocumentStarterSheet(
    QWidget *context, DocumentTemplateType type, const QuotePdfSettings &base)
{
    DocumentStarterSheet sheet(type, base, context);
    sheet.exec();
    // picked() refers into the local sheet; returning by value copies the template out before the
    // sheet is destroyed.
    return sheet.picked();
}
