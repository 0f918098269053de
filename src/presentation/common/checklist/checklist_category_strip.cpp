/*
 * Builds the row of category chips as a plain widget tree. The count, icon, colour and stage dot
 * of each chip are worked out from the inputs once, while building, so changed items need a new
 * strip. A click hands the category's key to onSelect.
 */
#include "presentation/common/checklist/checklist_category_strip.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "presentation/common/checklist/checklist_category_chip.h"
#include "presentation/common/checklist/checklist_rules.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace {

QString builtInCategoryIcon(const QString &key)
{
    if (key == u"template"_s)
        return u"straighten"_s;
    if (key == u"fabrication"_s)
        return u"precision_manufacturing"_s;
    if (key == u"installation"_s)
        return u"home_repair_service"_s;
    if (key == u"other"_s)
        return u"add_circle"_s;
    return u"checklist"_s;
}

// Ignored items count on neither side: one done, one open and one ignored item give "1/2", and a
// category with only ignored items gives "0/0".
QString categoryCount(const QString &key, const QList<CustomChecklistItem> &items)
{
    int done = 0;
    int counted = 0;
    for (const CustomChecklistItem &item : items) {
        if (item.ignored || checklistCategoryKey(item) != key)
            continue;
        ++counted;
        done += item.completed ? 1 : 0;
    }
    return QString::number(done) + u'/' + QString::number(counted);
}

} // namespace

QString checklistCategoryIcon(const QString &key, const JobWorkflowSettings &settings)
{
    // The pointer is null when the company set no icon for the key; an empty text counts as none
    // too.
    const QString *own = settings.checklistCategoryIcons.value(key);
    return own && !own->isEmpty() ? *own : builtInCategoryIcon(key);
}

QWidget *checklistCategoryStrip(const CategoryStripInputs &inputs, const AppLocalizations &l10n)
{
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"checklistCategories"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *strip = new QWidget;
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    for (const QString &key : inputs.categories) {
        // Empty both when no colour is set and when its text is not a colour; the chip then gets
        // an invalid QColor and falls back to the primary colour.
        const std::optional<QColor> own
            = checklistColor(inputs.settings.checklistCategoryColors.value(key)
                    ? std::optional(*inputs.settings.checklistCategoryColors.value(key))
                    : std::nullopt);
        const QString *stage = inputs.settings.checklistCategoryStages.value(key);
        const bool current = inputs.projectStageId && stage && *stage == *inputs.projectStageId;
        auto *chip = new ChecklistCategoryChip(
            customItemCategoryLabel(key, l10n) + u"  "_s + categoryCount(key, inputs.items),
            checklistCategoryIcon(key, inputs.settings), own.value_or(QColor()), current);
        chip->setObjectName(u"checklistCategory_"_s + key);
        chip->setChecked(key == inputs.selected);
        if (current)
            chip->setToolTip(texts::currentStage(l10n));
        // Captures copies because the chips outlive the inputs reference. onSelect must hold a
        // function, since calling an empty one throws.
        QObject::connect(chip, &ChecklistCategoryChip::clicked, chip,
            [onSelect = inputs.onSelect, key] { onSelect(key); });
        row->addWidget(chip);
    }
    row->addStretch(1);
    scroll->setWidget(strip);
    // Has to follow setWidget(), which switches the strip's background filling on.
    scroll->viewport()->setAutoFillBackground(false);
    strip->setAutoFillBackground(false);
    // Measured after the chips are added, since their height decides it.
    scroll->setFixedHeight(strip->sizeHint().height());
    return scroll;
}
