/*
 * Runs the dialog that creates or edits one labour rate. editLaborRate makes one shared
 * LaborFields and hands showCatalogForm two callables: a builder that fills the struct with
 * widgets, and a save coroutine that reads them back. The chosen unit lives in the struct and not
 * in a widget, because both the kind list and the unit segments write it. Saving turns the fields
 * into a JSON body of differences, which goes to the catalog manager with the rate's id, or
 * without one for a new rate.
 */
#include "presentation/features/catalog/rates/labor_rate_form.h"

#include "l10n/app_localizations.h"
#include "l10n/catalogue_units.h"
#include "l10n/page_texts.h"
#include "l10n/texts/catalog_texts.h"
#include "l10n/texts/common_labels.h"
#include "presentation/common/catalog/catalog_dialogs.h"
#include "presentation/common/catalog/catalog_format.h"
#include "presentation/common/catalog/number_field.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/widgets/labels/wrapped_text_label.h"
#include "presentation/features/catalog/rates/rate_rules.h"
#include "presentation/features/catalog/shared/catalog_manager.h"

#include "state/container.h"
#include "ui/box_layouts.h"
#include "ui/buttons/segmented_button.h"
#include "ui/buttons/switch.h"
#include "ui/dropdown.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Unit codes in the order in which laborUnitNames gives the segment captions. A segment is known
// only by its index, so both lists must keep the same order and length: segment 2 is sqft here and
// the square unit there.
const QStringList kLaborUnits { u"lf"_s, u"each"_s, u"sqft"_s };

// Shared by the builder and the save step through a shared_ptr. The widgets belong to the dialog,
// so they are held as QPointers that turn null once they are deleted.
struct LaborFields {
    QPointer<ui::TextField> name;
    QPointer<ui::Dropdown> kind;
    QPointer<ui::SegmentedButton> unitChoice;
    QPointer<NumberField> rate;
    QPointer<ui::Switch> taxable;
    /// The unit chosen: the kind sets it, the segments change it.
    QString unit;

    [[nodiscard]] LaborRateInput input() const
    {
        // When parseCatalogNumber finds no number the rate is taken as 0, so the input always
        // carries a value.
        return { name->text(), kind->currentValue().toString(), unit,
            parseCatalogNumber(rate->text()).value_or(0), taxable->isChecked() };
    }
};

ui::Dropdown *laborKindField(const AppLocalizations &l10n, const QString &current)
{
    auto *field = new ui::Dropdown(texts::catKind(l10n));
    field->setObjectName(u"labor-kind"_s);
    const bool metric = catalogue::isMetricShop();
    // The item shows the translated name but carries the kind code as its data, which is what
    // input() reads back; the metric setting changes the name alone.
    for (const QString &kind : laborKinds())
        field->addItem(laborKindName(l10n, kind, metric), kind);
    int index = field->comboBox()->findData(current);
    // A kind of the backend's own is kept as it is, named as any other custom kind.
    if (index < 0) {
        field->addItem(laborKindName(l10n, current, metric), current);
        index = field->comboBox()->count() - 1;
    }
    field->setCurrentIndex(index);
    return field;
}

ui::SegmentedButton *unitField(const AppLocalizations &l10n)
{
    auto *field = new ui::SegmentedButton;
    field->setObjectName(u"labor-unit"_s);
    field->setShowsSelectedIcon(false);
    for (const QString &name : laborUnitNames(l10n, catalogue::isMetricShop()))
        field->addSegment(name);
    return field;
}

void showUnit(ui::SegmentedButton &field, const QString &unit)
{
    // A unit outside kLaborUnits gives -1 and selects no segment. The form's own unit string is
    // untouched, so such a unit survives a save unless the kind or a segment is changed.
    const qsizetype index = kLaborUnits.indexOf(unit);
    field.setSelected(index < 0 ? QSet<int>() : QSet<int> { static_cast<int>(index) });
}

QWidget *taxableField(const AppLocalizations &l10n, LaborFields &fields, bool taxable)
{
    const ui::Theme &theme = ui::theme();
    fields.taxable = new ui::Switch(texts::catTaxable(l10n));
    fields.taxable->setObjectName(u"labor-taxable"_s);
    fields.taxable->setChecked(taxable);
    auto *hint = new WrappedTextLabel(texts::catTaxableHint(l10n));
    hint->setFont(theme.font(theme.text.bodySmall));
    auto *holder = new QWidget;
    ui::column(holder, theme.spacing.xs, { fields.taxable, hint });
    return holder;
}

QList<QWidget *> buildLaborFields(
    const AppLocalizations &l10n, const std::optional<LaborRate> &rate, LaborFields &fields)
{
    fields.name = new ui::TextField(texts::name(l10n));
    fields.name->setObjectName(u"labor-name"_s);
    fields.kind = laborKindField(l10n, rate ? rate->kind : laborKinds().constFirst());
    // The start values agree: the first kind is per_lf_base, for which unitForLaborKind also gives
    // lf.
    fields.unit = rate ? rate->unit : u"lf"_s;
    fields.unitChoice = unitField(l10n);
    showUnit(*fields.unitChoice, fields.unit);
    fields.rate = new NumberField(texts::catRate(l10n), true);
    fields.rate->setObjectName(u"labor-rate"_s);
    if (rate) {
        fields.name->setText(rate->name);
        // A rate stored without a price leaves the field blank instead of showing 0.
        if (rate->rate)
            fields.rate->setText(rateNumberText(l10n, *rate->rate));
    }
    LaborFields *form = &fields;
    // Connected only after the kind was set above, so opening a rate keeps its stored unit. A
    // later change of kind replaces it: crown gives lf, per_box gives each.
    QObject::connect(fields.kind, &ui::Dropdown::currentIndexChanged, fields.kind, [form] {
        form->unit = unitForLaborKind(form->kind->currentValue().toString());
        showUnit(*form->unitChoice, form->unit);
    });
    QObject::connect(fields.unitChoice, &ui::SegmentedButton::selectionChanged, fields.unitChoice,
        [form](const QSet<int> &selected) {
            // An empty selection has no index to read, so the last unit stays in force.
            if (!selected.isEmpty())
                form->unit = kLaborUnits.at(*selected.begin());
        });
    // Focus is set from the event loop, after the form has been built and returned; the field may
    // be gone by then, hence the check.
    QTimer::singleShot(0, fields.name, [name = fields.name] {
        if (name)
            name->lineEdit()->setFocus();
    });
    return { fields.name, fields.kind, fields.unitChoice, fields.rate,
        taxableField(l10n, fields, rate && rate->isTaxable) };
}

} // namespace

QCoro::Task<> editLaborRate(QWidget *context, state::Scope &scope, std::optional<LaborRate> rate)
{
    const AppLocalizations l10n = pageTexts(context);
    auto fields = std::make_shared<LaborFields>();
    QPointer<QWidget> owner(context);
    auto build = [l10n, rate, fields](
                     std::function<void()>) { return buildLaborFields(l10n, rate, *fields); };
    auto save = [l10n, owner, &scope, rate, fields]() -> QCoro::Task<bool> {
        const bool named = !fields->name->text().trimmed().isEmpty();
        // Set on every save, so a valid name also clears an earlier error. A name of spaces alone
        // counts as missing.
        fields->name->setErrorText(named ? QString() : texts::catRequired(l10n));
        if (!named)
            co_return false;
        nlohmann::ordered_json body = laborRateBody(fields->input(), rate);
        // Only an edit that changed nothing gives an empty body, and it succeeds without a
        // request.
        if (body.empty())
            co_return true;
        const std::optional<QString> id = rate ? std::optional(rate->id) : std::nullopt;
        const auto manager = scope.notifier(catalogManagerProvider);
        co_return co_await awaitAction(owner, manager->saveLaborRate(id, std::move(body)));
    };
    co_await showCatalogForm(
        context, build, save, rate ? texts::catEditLabor(l10n) : texts::catNewLabor(l10n));
}
