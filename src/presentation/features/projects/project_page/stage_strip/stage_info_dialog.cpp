/*
 * Shows a small dialog with the facts known about one stage, each as an icon and a line of text.
 * stageHasInformation tests the same conditions that add the rows in showStageInformation, so a
 * new kind of fact has to go into both, or a stage may be reported as having nothing to tell.
 */
#include "presentation/features/projects/project_page/stage_strip/stage_info_dialog.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "data/labels/project_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/widgets/images/icon_view.h"

#include "ui/dialog.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kFactIconSize = 16;

QWidget *factRow(const QString &name, const QString &icon, const QColor &color, const QString &text)
{
    // Created without a parent; the layout it is added to hands it to the dialog.
    auto *row = new QWidget;
    row->setObjectName(name);
    auto *layout = new QHBoxLayout(row);
    const int gap = ui::theme().spacing.xs;
    layout->setContentsMargins(0, gap, 0, gap);
    layout->setSpacing(ui::theme().spacing.sm);
    layout->addWidget(new IconView(icon, kFactIconSize, color));
    auto *label = new QLabel(text);
    label->setObjectName(u"stageInfoText"_s);
    // Plain text keeps any markup-like characters in the text literal.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // The stretch gives the label all the width the icon leaves, and long text wraps within it.
    layout->addWidget(label, 1);
    return row;
}

} // namespace

bool stageHasInformation(const KanbanStage &stage)
{
    // A missing limit and a limit of 0 both count as no limit.
    return stage.isDefault || stage.isFinal || stage.wipLimit.value_or(0) > 0;
}

void showStageInformation(QWidget *context, const KanbanStage &stage)
{
    if (!context)
        return;
    const AppLocalizations l10n = pageTexts(context);
    auto *dialog = new ui::Dialog(getLocalizedName(stage, l10n), context->window());
    dialog->setObjectName(u"stageInfoDialog"_s);
    // The dialog outlives this function, so it deletes itself once closed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setIconName(stage.icon(), QColor::fromRgba(stage.color()));
    QVBoxLayout *facts = dialog->contentLayout();
    if (stage.isDefault)
        facts->addWidget(factRow(u"stageInfoDefault"_s, u"star"_s, argb(fixedcolors::kAmber500),
            texts::defaultStage(l10n)));
    if (stage.isFinal)
        facts->addWidget(factRow(
            u"stageInfoFinal"_s, u"flag"_s, argb(fixedcolors::kGreen500), texts::finalStage(l10n)));
    // This check also guarantees that the limit is set before it is dereferenced below.
    if (stage.wipLimit.value_or(0) > 0)
        facts->addWidget(factRow(u"stageInfoWipLimit"_s, u"speed"_s, ui::theme().colors.secondary,
            texts::wipLimit(l10n) + u": "_s + QString::number(*stage.wipLimit)));
    dialog->addAction(texts::close(l10n), ui::Dialog::ActionRole::Primary, QDialog::Accepted)
        ->setObjectName(u"stageInfoClose"_s);
    dialog->open();
}
