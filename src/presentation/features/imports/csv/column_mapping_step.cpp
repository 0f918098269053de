/*
 * Draws the column mapping card from the CSV import state and sends the user's choices back to
 * that state's notifier. A state change reaches render, which compares the parts the card uses
 * with those it drew last and, if they differ, discards the old card and builds a new one. A theme
 * change has to clear the remembered parts first, or render would find nothing to do. Saving a
 * template runs apart from this, through a dialog and then a coroutine.
 */
#include "presentation/features/imports/csv/column_mapping_step.h"

#include "presentation/features/imports/csv/csv_field_labels.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/dashboard_tasks_import_report.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/dialogs/text_prompt_dialog.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/dropdown_item.h"
#include "presentation/common/widgets/labels/elided_label.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/segmented_button.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The order must match the segments added in render, because a segment is turned into its strategy
// by position and back again: the second segment is index 1, "merge". Reordering one side alone
// would send the wrong strategy.
const QStringList kStrategies { u"skip"_s, u"merge"_s, u"overwrite"_s };

// Takes the column's value from the first preview row. Strings come back without JSON quotes,
// other values as their JSON text, so the number 12 reads "12". No rows or a null value give an
// empty string, and render then leaves the sample line out.
QString sampleOf(const CsvPreviewResult &preview, const QString &column)
{
    if (preview.preview.isEmpty())
        return {};
    const auto &value = preview.preview.constFirst().at(column.toStdString());
    if (value.is_null())
        return {};
    return value.is_string() ? QString::fromStdString(value.get<std::string>())
                             : QString::fromStdString(value.dump());
}

} // namespace

ColumnMappingStep::ColumnMappingStep(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _layout(new QVBoxLayout(this))
{
    setObjectName(u"csvMappingStep"_s);
    _layout->setContentsMargins({});
    _state = state::watch(
        scope, csvImportProvider, this, [this](const CsvImportState &state) { render(state); });
    // The card takes the theme's colours when it is made: a new theme makes it again.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this, [this] {
        _shown.reset();
        render(_scope.read(csvImportProvider));
    });
}

// Rebuilds the whole card instead of patching it, so every control, its callback and the clash
// notes come from one and the same state.
void ColumnMappingStep::render(const CsvImportState &state)
{
    Shown shown { state.preview, state.mapping, state.templates, state.selectedType,
        state.dedupeStrategy };
    // An empty _shown equals no value, so the first call, and the one after a theme change, always
    // gets past this check.
    if (_shown == shown)
        return;
    _shown = std::move(shown);
    // takeAt hands over the layout item but not its widget, so the two are freed separately. The
    // change that led here may have come from a control inside the old card, so the widget is
    // hidden now and deleted later, when the event loop runs again.
    while (QLayoutItem *item = _layout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            // Hiding a widget that holds the focus makes Qt pass the focus on to another one;
            // clearing it first prevents that jump.
            if (QWidget *focused = QApplication::focusWidget();
                focused && widget->isAncestorOf(focused))
                focused->clearFocus();
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    // By now the old card is gone and _shown is up to date, so a state without a preview leaves an
    // empty, hidden widget, and repeats of it return early.
    setVisible(state.preview.has_value());
    if (!state.preview)
        return;
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    const CsvPreviewResult &preview = *state.preview;
    const auto notifier = _scope.notifier(csvImportProvider);

    auto *body = new QWidget;
    auto *column = ui::column(body, theme.spacing.md);
    if (!state.templates.isEmpty()) {
        auto *templates = new AppDropdownField(l10n, texts::loadTemplate(l10n));
        templates->setObjectName(u"csvMappingTemplates"_s);
        QList<DropdownItem> items;
        // Items carry the position in the list rather than the name, so two templates with the
        // same name can still be told apart.
        for (qsizetype i = 0; i < state.templates.size(); ++i)
            items.append({ .value = QVariant::fromValue(i), .text = state.templates[i].name });
        templates->setItems(items);
        // The callback keeps its own copy of the list, so an index always refers to the templates
        // this dropdown was filled with.
        const QList<ImportMapping> saved = state.templates;
        templates->setOnChanged([notifier, saved](const QVariant &value) {
            const qsizetype index = value.value<qsizetype>();
            if (index >= 0 && index < saved.size())
                notifier->applyTemplate(saved[index]);
        });
        column->addWidget(templates);
    }
    if (csvtype::isClientData(state.selectedType)) {
        auto *heading = new QLabel(texts::duplicates(l10n));
        heading->setFont(theme.font(theme.text.bodySmall));
        auto *strategies = new ui::SegmentedButton;
        strategies->setObjectName(u"csvDedupeStrategy"_s);
        strategies->addSegment(texts::dupSkip(l10n));
        strategies->addSegment(texts::dupMerge(l10n));
        strategies->addSegment(texts::dupOverwrite(l10n));
        strategies->setSelected({ static_cast<int>(kStrategies.indexOf(state.dedupeStrategy)) });
        connect(strategies, &ui::SegmentedButton::selectionChanged, this,
            [notifier](const QSet<int> &selected) {
                // Without exactly one selected segment there is no single strategy to pass on, so
                // the state keeps the one it has.
                if (selected.size() == 1)
                    notifier->setDedupeStrategy(kStrategies.value(*selected.begin()));
            });
        column->addWidget(heading);
        column->addWidget(strategies, 0, Qt::AlignLeft);
    }
    // The first entry has a null value and stands for ignoring the column. The same list of
    // targets serves every column, so a field already taken can still be chosen; the clash note
    // below the row then reports it.
    QList<DropdownItem> targets { { .value = QVariant(),
        .text = u"\u2014 "_s + texts::ignoreColumn(l10n) } };
    for (const TargetField &field : preview.targetFields) {
        const QString label = csvTargetFieldLabel(field, l10n);
        targets.append(
            { .value = field.key, .text = field.required ? u"\u2605 "_s + label : label });
    }
    const QStringList &columns = preview.sourceColumns();
    const QMap<QString, QString> clashes = csvmapping::clashes(state.mapping, columns);
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const QString &name = columns[i];
        auto *source = new QWidget;
        auto *title = new ElidedLabel(name);
        QFont semiBold = theme.font(theme.text.bodyMedium);
        semiBold.setWeight(QFont::DemiBold);
        title->setFont(semiBold);
        auto *sourceColumn = ui::column(source, 0, { title });
        if (const QString sample = sampleOf(preview, name); !sample.isEmpty()) {
            auto *sampleLabel = new ElidedLabel(sample);
            sampleLabel->setFont(theme.font(theme.text.bodySmall));
            sourceColumn->addWidget(sampleLabel);
        }
        auto *arrow = new QLabel(u"\u2192"_s);
        auto *target = new AppDropdownField(l10n, QString());
        target->setObjectName(u"csvColumnTarget"_s + QString::number(i));
        target->setItems(targets);
        const std::optional<QString> key = csvmapping::keyOf(state.mapping, name);
        // The value is set before the callback is attached, so showing the current mapping cannot
        // write it back to the notifier. A column without a key gets the null value of the ignore
        // entry.
        target->setValue(key ? QVariant(*key) : QVariant());
        target->setOnChanged([notifier, name](const QVariant &value) {
            notifier->setColumnMapping(name,
                value.isNull() || value.toString().isEmpty() ? std::nullopt
                                                             : std::optional(value.toString()));
        });
        // Four ninths and five ninths of the width, whatever the texts want.
        source->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        target->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        auto *row = new QWidget;
        auto *line = ui::row(row, theme.spacing.sm, { source, arrow, target });
        // If 900 pixels remain after the arrow and the spacing, the column gets 400 and its target
        // 500.
        line->setStretchFactor(source, 4);
        line->setStretchFactor(target, 5);
        column->addWidget(row);
        if (const auto earlier = clashes.constFind(name); earlier != clashes.cend()) {
            auto *clash = new QLabel(texts::csvColumnSameField(l10n, *earlier));
            clash->setObjectName(u"csvColumnClash"_s + QString::number(i));
            // The message includes text from the file's header, which must not be read as markup.
            clash->setTextFormat(Qt::PlainText);
            clash->setWordWrap(true);
            clash->setFont(theme.font(theme.text.bodySmall));
            setTextColor(clash, theme.colors.error);
            column->addWidget(clash);
        }
    }
    auto *save = new ui::Button(texts::saveTemplate(l10n), ui::Button::Variant::Text);
    save->setObjectName(u"csvSaveTemplate"_s);
    save->setIconName(u"star_outline"_s);
    connect(save, &ui::Button::clicked, this, &ColumnMappingStep::saveTemplate);
    column->addWidget(save, 0, Qt::AlignRight);
    auto *card = new SectionCard({ .child = body, .title = texts::mapColumns(l10n) });
    _layout->addWidget(card);
    // Shown at once: laid out without it for a turn, the page would lose the place scrolled to.
    card->show();
}

// Does nothing when no name comes back or the name is only blanks. Outer spaces are cut, so "
// Leads " is saved as "Leads".
void ColumnMappingStep::saveTemplate()
{
    const AppLocalizations l10n = pageTexts(this);
    const std::optional<QString> name = TextPromptDialog::ask(this,
        TextPrompt { .title = texts::saveTemplate(l10n),
            .label = texts::templateName(l10n),
            .confirmLabel = texts::save(l10n) });
    if (!name || name->trimmed().isEmpty())
        return;
    // The notifier and the name are captured by value, since a coroutine can still be running
    // after this method has returned.
    const auto notifier = _scope.notifier(csvImportProvider);
    // A failed save is shown; the mapping stays as it is, to be saved again.
    runAction(this, [notifier, text = name->trimmed()]() -> QCoro::Task<void> {
        auto saving = notifier->saveTemplate(text);
        co_await std::move(saving);
    });
}
