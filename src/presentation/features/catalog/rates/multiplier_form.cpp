/*
 * Runs the dialog that sets a cost multiplier and an optional sell markup for the whole company,
 * one manufacturer or one line. It first waits for the catalog's readers to settle, because the
 * scope choice is filled from the loaded manufacturers and lines. Each choice is a string with a
 * prefix for its level, which the save step splits back into a manufacturer id or a line id. The
 * widgets sit in a shared MultiplierFields that the builder fills and the save step reads.
 */
#include "presentation/features/catalog/rates/multiplier_form.h"

#include "core/network/backend_resources.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/catalog_texts.h"
#include "presentation/common/catalog/catalog_dialogs.h"
#include "presentation/common/catalog/catalog_format.h"
#include "presentation/common/catalog/catalog_providers.h"
#include "presentation/common/catalog/number_field.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/features/catalog/rates/rate_rules.h"
#include "presentation/features/catalog/shared/catalog_manager.h"

#include "state/container.h"
#include "state/readers.h"
#include "ui/dropdown.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

struct MultiplierFields {
    QPointer<ui::Dropdown> scope;
    QPointer<NumberField> cost;
    QPointer<NumberField> markup;
};

// A list that is still loading, or whose latest load failed, counts as empty, even if an older
// value is present beside the error.
template <typename T> QList<T> loaded(const state::AsyncValue<QList<T>> &value)
{
    return value.hasValue() && !value.hasError() ? value.value() : QList<T>();
}

ui::Dropdown *scopeField(const AppLocalizations &l10n, state::Scope &scope,
    const std::optional<CompanyMultiplier> &multiplier)
{
    auto *field = new ui::Dropdown(texts::catScope(l10n));
    field->setObjectName(u"multiplier-scope"_s);
    // Together with the minimum length of one character this keeps long line names from widening
    // the form: the box's size hint no longer follows its longest item.
    field->comboBox()->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    field->comboBox()->setMinimumContentsLength(1);
    field->addItem(texts::catCompanyDefault(l10n), QString());
    // The prefixes here must match the ones rate_rules.cpp splits on. A manufacturer with id 7
    // becomes "m:7", and a line with id 7 becomes "l:7", so equal ids do not collide.
    for (const Manufacturer &maker : loaded(scope.read(manufacturersProvider)))
        field->addItem(maker.name, u"m:"_s + maker.id);
    for (const CatalogLine &line : loaded(scope.read(allLinesProvider))) {
        const QString maker = line.manufacturer ? line.manufacturer->name : QString();
        field->addItem(maker + u" · "_s + line.name, u"l:"_s + line.id);
    }
    // A new multiplier keeps the scope open to choice; the steps below select and lock an existing
    // one.
    if (!multiplier)
        return field;
    const QString choice = multiplierScopeChoice(*multiplier);
    int index = field->comboBox()->findData(choice);
    // A scope the lists no longer hold is still named as the multiplier names it.
    if (index < 0) {
        field->addItem(multiplierScopeLabel(l10n, *multiplier), choice);
        index = field->comboBox()->count() - 1;
    }
    field->setCurrentIndex(index);
    // The scope of an existing multiplier is fixed, but the save step still reads it from this
    // field, so the right item must be selected before it is locked.
    field->setEnabled(false);
    return field;
}

NumberField *multiplierNumberField(const AppLocalizations &l10n, const QString &label,
    const QString &hint, const QString &name, bool required, std::optional<double> value)
{
    auto *field = new NumberField(label, required);
    field->setObjectName(name);
    field->setHint(hint);
    // An absent number leaves the field blank, which sets it apart from a stored 0.
    if (value)
        field->setText(rateNumberText(l10n, *value));
    return field;
}

QList<QWidget *> buildMultiplierFields(const AppLocalizations &l10n, state::Scope &scope,
    const std::optional<CompanyMultiplier> &multiplier, MultiplierFields &fields)
{
    fields.scope = scopeField(l10n, scope, multiplier);
    fields.cost
        = multiplierNumberField(l10n, texts::catCostMultiplier(l10n), texts::catCostHint(l10n),
            u"multiplier-cost"_s, true, multiplier ? multiplier->costMultiplier : std::nullopt);
    fields.markup
        = multiplierNumberField(l10n, texts::catSellMarkup(l10n), texts::catMarkupHint(l10n),
            u"multiplier-markup"_s, false, multiplier ? multiplier->sellMarkup : std::nullopt);
    // The cost gets the focus, not the scope, which is locked when editing. The timer fires after
    // the form is built, and the field may be gone by then.
    QTimer::singleShot(0, fields.cost, [cost = fields.cost] {
        if (cost)
            cost->lineEdit()->setFocus();
    });
    return { fields.scope, fields.cost, fields.markup };
}

} // namespace

QCoro::Task<> editMultiplier(
    QWidget *context, state::Scope &scope, std::optional<CompanyMultiplier> multiplier)
{
    QPointer<QWidget> owner(context);
    // The tab watches both lists: a form opened while they load waits for them.
    QStringList lists { backendresource::catalog };
    // The owner may be closed during this wait, so context must not be used until the check below
    // has passed.
    co_await state::readersSettled(scope, std::move(lists));
    if (!owner)
        co_return;
    const AppLocalizations l10n = pageTexts(context);
    auto fields = std::make_shared<MultiplierFields>();
    auto build = [l10n, &scope, multiplier, fields](std::function<void()>) {
        return buildMultiplierFields(l10n, scope, multiplier, *fields);
    };
    auto save = [owner, &scope, fields]() -> QCoro::Task<bool> {
        const QString choice = fields->scope->currentValue().toString();
        const std::optional<double> cost = parseCatalogNumber(fields->cost->text());
        const std::optional<double> markup = parseCatalogNumber(fields->markup->text());
        const auto manager = scope.notifier(catalogManagerProvider);
        // A missing cost is sent as 0, while a missing markup stays missing, because its absence
        // has a meaning of its own.
        co_return co_await awaitAction(owner,
            manager->saveMultiplier(
                chosenManufacturer(choice), chosenLine(choice), cost.value_or(0), markup));
    };
    co_await showCatalogForm(context, build, save,
        multiplier ? texts::catMultipliers(l10n) : texts::catNewMultiplier(l10n));
}
