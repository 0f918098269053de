/*
 * Shows one row of an import under review and lets the user correct it in a form. The constructor
 * turns the row, its issues and its change into labels once. A click leads to edit(), where
 * buildRowFields fills a form from a copy of the row and applyFields reads the form into a second
 * copy. Only a completed save writes that copy back through the `_row` reference. The caller owns
 * the row, which has to outlive the widget, and `_changed` runs after each write, so the callback
 * finds the new values in place.
 */
#include "presentation/features/catalog/import/review_row.h"

#include "core/tasks/run_for_owner.h"
#include "core/theme/tv_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/catalog_texts.h"
#include "l10n/texts/common_labels.h"
#include "presentation/common/audit/elided_line.h"
#include "presentation/common/catalog/catalog_dialogs.h"
#include "presentation/common/catalog/catalog_format.h"
#include "presentation/common/catalog/number_field.h"
#include "presentation/common/catalog/sku_tag.h"
#include "presentation/features/catalog/shared/capitals_as_typed.h"

#include "ui/box_layouts.h"
#include "ui/buttons/checkbox.h"
#include "ui/dropdown.h"
#include "ui/flow_layout.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

constexpr int kReviewSkuWidth = 88;

// The name serves twice in issuesView: as the key for the translated text and as the end of the
// label's object name. Renaming one here changes both. The switch has no default, so a compiler
// that checks enum switches can point out an issue added without a name.
QString issueName(ImportIssue issue)
{
    switch (issue) {
    case ImportIssue::missingSku:
        return u"missingSku"_s;
    case ImportIssue::missingPrice:
        return u"missingPrice"_s;
    case ImportIssue::badKind:
        return u"badKind"_s;
    case ImportIssue::duplicateSku:
        return u"duplicateSku"_s;
    case ImportIssue::kindGuessed:
        return u"kindGuessed"_s;
    }
    return {};
}

QLabel *reviewLabel(const QString &text, const ui::TextStyle &style)
{
    auto *label = new QLabel(text);
    // QLabel guesses the format unless told, so imported text that happens to hold HTML tags would
    // be rendered as markup instead of being shown as written.
    label->setTextFormat(Qt::PlainText);
    label->setFont(ui::theme().font(style));
    return label;
}

// Sizes and line number join the list only when present, so a row without sizes reads as kind and
// line number with one separator between them, and a row with neither shows the bare kind.
QString rowSubtitle(const AppLocalizations &l10n, const ImportRow &row)
{
    QStringList parts { texts::catKindLabel(l10n, row.kind) };
    const QString sizes = catalogDims(row.widthIn, row.heightIn, row.depthIn);
    if (!sizes.isEmpty())
        parts.append(sizes);
    if (row.lineNo)
        parts.append(texts::catLineNo(l10n, *row.lineNo));
    return parts.join(u" · "_s);
}

QWidget *issuesView(const AppLocalizations &l10n, const ImportIssues &issues)
{
    const ui::Theme &theme = ui::theme();
    const TvColors &palette = TvColors::of(theme);
    auto *view = new QWidget;
    auto *flow = new ui::FlowLayout(view, theme.spacing.sm);
    flow->setContentsMargins({});
    for (ImportIssue issue : issues) {
        QLabel *label = reviewLabel(
            texts::catIssue(l10n, issueName(issue)), theme.text.labelSmall.withWeight(600));
        label->setObjectName(u"review-issue-"_s + issueName(issue));
        // A warning leaves the row ready; every other issue keeps it from the save.
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText,
            palette[issue == ImportIssue::kindGuessed ? u"warning" : u"danger"]);
        label->setPalette(colours);
        flow->addWidget(label);
    }
    return view;
}

// These are the same labels the form uses for the fields it shares with the review, so a change
// reads in the words the user sees when editing. Door, drawer, sink and false front labels serve
// the change text alone, as the form has no fields for them.
QString fieldLabel(const AppLocalizations &l10n, ImportField field)
{
    switch (field) {
    case ImportField::kind:
        return texts::catKind(l10n);
    case ImportField::description:
        return texts::description(l10n);
    case ImportField::widthIn:
        return texts::catWidth(l10n);
    case ImportField::heightIn:
        return texts::catHeight(l10n);
    case ImportField::depthIn:
        return texts::catDepth(l10n);
    case ImportField::listPrice:
        return texts::catListPrice(l10n);
    case ImportField::doors:
        return texts::catDoors(l10n);
    case ImportField::drawers:
        return texts::catDrawers(l10n);
    case ImportField::sink:
        return texts::catSink(l10n);
    case ImportField::falseFront:
        return texts::catFalseFront(l10n);
    }
    return {};
}

// A field's value as the review writes it; "—" for none.
QString fieldValue(
    const QWidget *view, const AppLocalizations &l10n, ImportField field, const Json &value)
{
    // Null has to be handled first: the get calls below throw when the JSON value is not of the
    // type asked for.
    if (value.is_null())
        return u"—"_s;
    switch (field) {
    case ImportField::kind:
        return texts::catKindLabel(l10n, QString::fromStdString(value.get<std::string>()));
    case ImportField::description:
        return QString::fromStdString(value.get<std::string>());
    case ImportField::widthIn:
    case ImportField::heightIn:
    case ImportField::depthIn:
        return catalogInches(value.get<double>());
    case ImportField::listPrice:
        return catalogMoney(view, value.get<double>());
    case ImportField::doors:
    case ImportField::drawers:
        // The number is read as a double whether it was stored as 2 or 2.0, and QString::number
        // writes both as "2". A value of another type shows as a dash instead of throwing.
        return value.is_number() ? QString::number(value.get<double>()) : u"—"_s;
    case ImportField::sink:
    case ImportField::falseFront:
        if (!value.is_boolean())
            return u"—"_s;
        return value.get<bool>() ? texts::catYes(l10n) : texts::catNo(l10n);
    }
    return {};
}

// What saving the row does to the line: a new SKU, nothing, or each value it changes from what
// the line holds to what the row brings.
QString changeText(const QWidget *view, const AppLocalizations &l10n, const ImportRow &row,
    const ImportChange &change)
{
    // A new SKU has nothing to compare with, so this return comes before the loop, which
    // dereferences `change.stored`.
    if (change.isNew())
        return texts::catChangeNew(l10n);
    if (change.fields.isEmpty())
        return texts::catChangeNone(l10n);
    QStringList parts;
    for (ImportField field : change.fields) {
        // The stored value goes in first and the row's value second. Both pass through fieldValue,
        // so they are formatted alike, and a value being filled in or cleared shows a dash on its
        // empty side.
        parts.append(texts::catChangeField(l10n, fieldLabel(l10n, field),
            fieldValue(view, l10n, field, storedImportValue(*change.stored, field)),
            fieldValue(view, l10n, field, importValue(row, field))));
    }
    return parts.join(u" · "_s);
}

// The form owns these widgets and deletes them when it closes, while the struct lives on in a
// shared pointer made by edit(). A QPointer turns null at that moment, so the values have to be
// read before the form is gone.
struct RowFields {
    QPointer<ui::TextField> sku, description;
    QPointer<ui::Dropdown> kind;
    QPointer<NumberField> width, height, depth, listPrice;
};

NumberField *rowNumberField(
    const QString &label, const QString &name, bool required, std::optional<double> value)
{
    auto *field = new NumberField(label, required);
    field->setObjectName(name);
    field->setText(formatCatalogNumber(value));
    return field;
}

// Creates the widgets, leaves pointers to them in `fields` for applyFields, and returns them in
// the order the form shows them. The three sizes share one container, so five widgets are returned
// for seven fields.
QList<QWidget *> buildRowFields(
    const AppLocalizations &l10n, const ImportRow &row, RowFields &fields)
{
    const ui::Theme &theme = ui::theme();
    fields.sku = new ui::TextField(u"SKU"_s);
    fields.sku->setObjectName(u"review-sku"_s);
    fields.sku->setText(row.sku);
    keepCapitalsAsTyped(fields.sku->lineEdit());
    fields.kind = new ui::Dropdown(texts::catKind(l10n));
    fields.kind->setObjectName(u"review-kind"_s);
    // The label is what the user reads; the raw kind is stored as item data, which findData
    // searches below and applyFields reads back through currentValue().
    for (const QString &kind : catalogKinds())
        fields.kind->addItem(texts::catKindLabel(l10n, kind), kind);
    // findData gives -1 for a kind that is not in the list, which would leave the dropdown without
    // a choice. Such a row starts as an accessory instead.
    const int kind = fields.kind->comboBox()->findData(row.kind);
    fields.kind->setCurrentIndex(
        kind >= 0 ? kind : fields.kind->comboBox()->findData(u"accessory"_s));
    fields.description = new ui::TextField(texts::description(l10n));
    fields.description->setObjectName(u"review-description"_s);
    fields.description->setText(row.description.value_or(QString()));
    fields.width = rowNumberField(texts::catWidth(l10n), u"review-width"_s, false, row.widthIn);
    fields.height = rowNumberField(texts::catHeight(l10n), u"review-height"_s, false, row.heightIn);
    fields.depth = rowNumberField(texts::catDepth(l10n), u"review-depth"_s, false, row.depthIn);
    fields.listPrice
        = rowNumberField(texts::catListPrice(l10n), u"review-list-price"_s, true, row.listPrice);
    // A row without a price opens with the cursor in the price field. The zero delay postpones
    // this until control is back in the event loop, because the field has not been placed in a
    // form yet. If the field is deleted before then, nothing happens.
    if (!row.listPrice) {
        QTimer::singleShot(0, fields.listPrice, [price = fields.listPrice] {
            if (price)
                price->lineEdit()->setFocus();
        });
    }
    auto *sizes = new QWidget;
    ui::row(sizes, theme.spacing.sm, { fields.width, fields.height, fields.depth });
    return { fields.sku, fields.kind, fields.description, sizes, fields.listPrice };
}

// Writes what the form holds into `row`. It needs the fields alive and does not check the SKU; its
// caller does that first. Members without a field in the form, such as the line number, keep their
// values.
void applyFields(ImportRow &row, const RowFields &fields)
{
    row.sku = fields.sku->text().trimmed().toUpper();
    row.kind = fields.kind->currentValue().toString();
    // Saving counts as confirming the kind, even if the dropdown was not touched. The width below
    // is treated differently and stays guessed until its value changes.
    row.guessed = false;
    const QString description = fields.description->text().trimmed();
    // A blank description is stored as none rather than as an empty text.
    row.description = description.isEmpty() ? std::nullopt : std::optional(description);
    const std::optional<double> width = parseCatalogNumber(fields.width->text());
    // A width read from the SKU and left as it was is still only read from the SKU.
    row.widthGuessed = row.widthGuessed && width == row.widthIn;
    // This assignment has to follow the comparison above, which needs the old width. With a
    // guessed 24, leaving 24 keeps the mark and typing 27 clears it; assigned earlier, the two
    // would always match and the mark would never clear.
    row.widthIn = width;
    row.heightIn = parseCatalogNumber(fields.height->text());
    row.depthIn = parseCatalogNumber(fields.depth->text());
    row.listPrice = parseCatalogNumber(fields.listPrice->text());
    row.included = true;
}

} // namespace

ReviewRow::ReviewRow(ImportRow &row, const ImportIssues &issues, const ImportChange *change,
    std::function<void()> changed, QWidget *parent)
    : QWidget(parent)
    , _row(row)
    , _changed(std::move(changed))
{
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *tick = new ui::Checkbox;
    tick->setObjectName(u"review-tick"_s);
    tick->setCheckState(row.included ? Qt::Checked : Qt::Unchecked);
    // The click has already changed the tick when this runs, so the new state is read from the
    // checkbox. The row is written before `_changed` is called.
    connect(tick, &ui::Checkbox::clicked, this, [this, tick] {
        _row.included = tick->checkState() != Qt::Unchecked;
        _changed();
    });
    auto *sku = new SkuTag(row.sku.isEmpty() ? u"?"_s : row.sku, kReviewSkuWidth);
    // A missing description and an empty one are treated alike: the kind's label becomes the
    // title.
    const QString name = row.description.value_or(QString()).isEmpty()
        ? texts::catKindLabel(l10n, row.kind)
        : *row.description;
    auto *title = new ElidedLine(name);
    title->setObjectName(u"review-title"_s);
    title->setFont(theme.font(theme.text.bodyLarge));
    auto *heading = new QWidget;
    // The title takes all the spare width, while the SKU tag does not stretch, so tags line up
    // from row to row.
    ui::row(heading, theme.spacing.sm, { sku, title })->setStretchFactor(title, 1);
    QLabel *subtitle = reviewLabel(rowSubtitle(l10n, row), theme.text.bodySmall);
    subtitle->setObjectName(u"review-subtitle"_s);
    auto *text = new QWidget;
    auto *lines = ui::column(text, theme.spacing.xs, { heading, subtitle });
    // Without a change to compare with, the line is left out altogether, which differs from a
    // known change with no fields: that one gets a text of its own.
    if (change) {
        QLabel *changes = reviewLabel(changeText(parent, l10n, row, *change), theme.text.bodySmall);
        changes->setObjectName(u"review-change"_s);
        changes->setWordWrap(true);
        lines->addWidget(changes);
    }
    if (!issues.isEmpty())
        lines->addWidget(issuesView(l10n, issues));
    QLabel *price = reviewLabel(catalogMoney(this, row.listPrice), theme.text.titleMedium);
    price->setObjectName(u"review-price"_s);
    auto *line = ui::row(this, theme.spacing.sm, { tick, text, price });
    line->setStretchFactor(text, 1);
    // Room above and below, so a row's issues keep clear of the divider under it.
    line->setContentsMargins(0, theme.spacing.sm, 0, theme.spacing.sm);
}

void ReviewRow::mouseReleaseEvent(QMouseEvent *event)
{
    // A press dragged off the row and released elsewhere does not open the form, since the release
    // position has to lie inside the row.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        edit();
    QWidget::mouseReleaseEvent(event);
}

// Works on copies throughout: the form is filled from one and Save writes to another, `edited`.
// Cancelling therefore leaves `_row` untouched, and no half-read form can reach it.
void ReviewRow::edit()
{
    const AppLocalizations l10n = pageTexts(this);
    auto fields = std::make_shared<RowFields>();
    // What Save read from the form, which closes and takes its fields with it.
    auto edited = std::make_shared<ImportRow>(_row);
    QPointer<ReviewRow> self(this);
    auto build = [l10n, row = _row, fields](
                     std::function<void()>) { return buildRowFields(l10n, row, *fields); };
    auto save = [l10n, fields, edited]() -> QCoro::Task<bool> {
        // A SKU of spaces counts as missing. The error text is set on each attempt, so a message
        // from an earlier try is cleared once a SKU is there.
        const bool named = !fields->sku->text().trimmed().isEmpty();
        fields->sku->setErrorText(named ? QString() : texts::catRequired(l10n));
        if (named)
            applyFields(*edited, *fields);
        co_return named;
    };
    runForOwner(this, [this, self, build, save, edited, l10n]() -> QCoro::Task<> {
        const bool saved = co_await showCatalogForm(this, build, save, texts::catEditItem(l10n));
        // The row widget can be destroyed while the form is open, for instance when the list is
        // rebuilt. `self` is tested first because `_row` and `_changed` are members and cannot be
        // reached without the widget.
        if (!self || !saved)
            co_return;
        // The row is replaced before the callback runs, so whatever the callback recalculates is
        // based on the saved values.
        _row = *edited;
        _changed();
    });
}
