/*
 * Builds a bottom sheet of stage rows for one end of a rule and hands the tapped value to a
 * callback. The fixed rows come first, "any stage" for a source or the next scheduled one for a
 * target, then the active stages in the order given. The function returns once the sheet is
 * opened, so the choice arrives later, from a row's click.
 */
#include "stage_selector_sheet.h"

#include "data/labels/project_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/workflow_checklists_transitions_diagnostics.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/bottom_sheet.h"
#include "ui/divider.h"
#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

void openStageSelector(QWidget *context, bool isSource, bool offerNextScheduled,
    const QList<KanbanStage> &stages, const QString &current,
    std::function<void(const QString &)> chosen)
{
    const AppLocalizations l10n = pageTexts(context);
    const ui::Theme &theme = ui::theme();
    auto *content = new QWidget;
    content->setObjectName(u"stageSelector"_s);
    auto *column = new QVBoxLayout(content);
    column->setSpacing(0);
    QLabel *title
        = styledLabel(isSource ? texts::selectSourceStage(l10n) : texts::selectTargetStage(l10n),
            theme.text.titleMedium);
    title->setTextFormat(Qt::PlainText);
    column->addWidget(title);
    column->addSpacing(theme.spacing.sm);
    column->addWidget(new ui::Divider);
    ui::BottomSheet *sheet = AppBottomSheet::build(context, content, 0, false);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    // Captures by reference because it runs only while this function does. The click handler
    // inside it outlives the call, so it keeps its own copies of `chosen` and `value`.
    const auto addRow = [&](const QString &value, const QString &text, const QString &subtitle,
                            const QString &icon, const QColor &tint) {
        auto *row = new ui::ListTile(text, subtitle);
        row->setObjectName(u"stageChoice_"_s + (value.isEmpty() ? u"any"_s : value));
        row->setLeadingIcon(icon);
        if (tint.isValid())
            row->setContentColor(readableAccent(tint));
        // An empty `current` marks the "any stage" row of a source sheet. When `current` is the
        // slug of an inactive stage, no stage row carries the check, since that stage is not
        // listed.
        const bool selected = value == current;
        row->setSelected(selected);
        if (selected)
            row->setTrailingIcon(u"check"_s);
        QObject::connect(
            row, &ui::ListTile::clicked, sheet, [sheet = QPointer(sheet), chosen, value] {
                if (!sheet)
                    return;
                // The sheet is accepted before the callback runs, so whatever `chosen` does starts
                // after the choice has been taken.
                sheet->accept();
                chosen(value);
            });
        column->addWidget(row);
    };
    if (isSource)
        addRow({}, texts::anyStage(l10n), {}, u"all_inclusive"_s, {});
    if (!isSource && offerNextScheduled)
        addRow(u"next_scheduled"_s, texts::nextScheduledStage(l10n),
            texts::nextScheduledStageHelper(l10n), u"skip_next"_s, {});
    for (const KanbanStage &stage : stages) {
        if (stage.isActive)
            addRow(stage.slug, getLocalizedName(stage, l10n), {}, stage.icon(),
                QColor::fromRgba(stage.color()));
    }
    sheet->open();
}
