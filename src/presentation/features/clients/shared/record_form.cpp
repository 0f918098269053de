/*
 * Supplies the fields and the page frame that record forms are built from. The free functions
 * create labelled inputs, and AddressFields groups the address inputs so that they can be laid out
 * in rows and filled from a picked address. RecordFormPage takes its parts through setUpPage(),
 * which must run before the page can save or arrange itself. After that, the save bar and the save
 * shortcut both go through submit(), and resizing goes through arrange(), which moves the same
 * card widgets between one column and two.
 */
#include "presentation/features/clients/shared/record_form.h"

#include "core/shortcuts/form_shortcuts_wrapper.h"
#include "data/models/geocoding/address_details.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/common/company/company_country.h"
#include "presentation/common/company/country_address_labels.h"
#include "presentation/common/maps/address_autocomplete_field.h"
#include "presentation/common/widgets/fields/app_form_field.h"
#include "presentation/common/widgets/fields/numeric_input_formatter.h"
#include "presentation/common/widgets/fields/save_button_bar.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/form_page.h"
#include "presentation/features/clients/client_form/client_form_values.h"

#include "ui/box_layouts.h"
#include "ui/buttons/switch.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace recordform {

namespace {

/// Fields side by side at the given stretches.
QWidget *stretchedRow(const QList<std::pair<QWidget *, int>> &fields)
{
    auto *row = new QWidget;
    QHBoxLayout *layout = ui::row(row, ui::theme().spacing.sm);
    for (const auto &[field, stretch] : fields)
        layout->addWidget(field, stretch);
    return row;
}

} // namespace

ui::TextField *textField(
    const QString &name, const QString &label, const QString &helper, const QString &icon)
{
    auto *field = new ui::TextField(label);
    field->setObjectName(name);
    if (!helper.isEmpty())
        field->setHelperText(helper);
    if (!icon.isEmpty())
        field->setPrefixIcon(icon);
    return field;
}

QWidget *switchRow(ui::Switch *toggle, const QString &title, const QString &subtitle)
{
    const ui::Spacing &spacing = ui::theme().spacing;
    auto *heading = new QLabel(title);
    heading->setWordWrap(true);
    auto *lines = new QWidget;
    QVBoxLayout *column = ui::column(lines, spacing.xxs, { heading });
    if (!subtitle.isEmpty())
        column->addWidget(mutedHint(subtitle));
    auto *row = new QWidget;
    QHBoxLayout *layout = ui::row(row, spacing.sm, {}, { 0, spacing.xs, 0, spacing.xs });
    layout->addWidget(lines, 1);
    layout->addWidget(toggle, 0, Qt::AlignVCenter);
    return row;
}

AppFormField *emailField(const QString &name, const QString &helper, const AppLocalizations &l10n)
{
    // An empty address passes, so the field is optional, and the only demand on other text is an
    // "@" somewhere. The texts object is copied because the validator is kept by the field beyond
    // this call.
    AppFormField *field = AppFormField::email(
        [l10n](const QString &text) {
            const QString trimmed = text.trimmed();
            return trimmed.isEmpty() || trimmed.contains(u'@') ? QString()
                                                               : texts::pleaseEnterValidEmail(l10n);
        },
        helper);
    field->setObjectName(name);
    return field;
}

AppFormField *discountField(const QString &name, const QString &helper, double maximum,
    double typedUpTo, const AppLocalizations &l10n)
{
    // The limit is written without decimals for the message, so 100.0 reads "100".
    const QString shown = QString::number(maximum, 'f', 0);
    auto *field = new AppFormField({ .label = texts::defaultDiscountPercent(l10n),
        .helperText = helper,
        .prefixIcon = u"percent"_s,
        .validator
        = [maximum, rangeError = texts::discountRangeError(l10n, shown)](
              const QString &text) { return discountProblem(text, maximum, rangeError); },
        .inputFormatters = { std::make_shared<NumericInputFormatter>(2, 0.0, typedUpTo) },
        .inputHints = Qt::ImhFormattedNumbersOnly });
    field->setObjectName(name);
    field->setSuffixText(u"%"_s);
    return field;
}

QLabel *mutedHint(const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    keepMutedText(label);
    return label;
}

// Cuts the field back to the pattern's first match after every change. The pattern should be
// anchored at the start, as a match further along would be accepted too.
void keepLeading(ui::TextField *field, const QString &pattern)
{
    QObject::connect(field, &ui::TextField::textChanged, field,
        [field, expression = QRegularExpression(pattern)](const QString &text) {
            // With "^[0-9]{0,5}", the text "12345x" becomes "12345". If nothing matches, the
            // captured text is empty and the field is cleared.
            const QString kept = expression.match(text).captured(0);
            // setText() triggers this handler again. The comparison ends that loop, since the
            // match is part of the text and can only get shorter.
            if (kept != text)
                field->setText(kept);
        });
}

QList<DropdownItem> commissionTypeItems(const AppLocalizations &l10n)
{
    return { { .value = u"inclusive"_s, .text = texts::commissionTypeInclusive(l10n) },
        { .value = u"deductive"_s, .text = texts::commissionTypeDeductive(l10n) } };
}

QList<DropdownItem> commissionRateItems(const AppLocalizations &l10n)
{
    // The values are the keys that ratesByPercentage() and ratesByFixedAmount() compare with, so
    // they must change together. "both" satisfies the two functions at once, and an unknown or
    // empty key satisfies neither.
    return { { .value = u"percentage"_s, .text = texts::percentage(l10n) },
        { .value = u"fixed"_s, .text = texts::commissionFixedAmount(l10n) },
        { .value = u"both"_s, .text = texts::commissionRateBoth(l10n) } };
}

bool ratesByPercentage(const QString &rateType)
{
    return rateType == u"percentage"_s || rateType == u"both"_s;
}

bool ratesByFixedAmount(const QString &rateType)
{
    return rateType == u"fixed"_s || rateType == u"both"_s;
}

// City gets two parts of its row and state one, so about 200 and 100 pixels of a free 300. Each
// call wraps these fields in new row widgets and so moves them out of earlier ones; call it once
// per form.
QList<QWidget *> AddressFields::rows() const
{
    return { street, line2, stretchedRow({ { city, 2 }, { state, 1 } }),
        stretchedRow({ { zip, 1 }, { country, 1 } }) };
}

void AddressFields::fill(
    const AddressDetails &picked, const std::optional<QString> &postalCode) const
{
    // A missing or empty part leaves the field as it is, so picking an address without a postal
    // code keeps one typed earlier. The second address line is not touched at all.
    const auto put = [](ui::TextField *field, const std::optional<QString> &value) {
        if (value && !value->isEmpty())
            field->setText(*value);
    };
    put(street->textField(), picked.street);
    put(city, picked.city);
    put(state, picked.state);
    put(zip, postalCode);
    put(country, picked.country);
}

AddressFields addressFields(state::Scope &scope, const AppLocalizations &l10n,
    const QString &prefix, const QString &line2Helper,
    std::function<void(const AddressDetails &)> onPicked)
{
    AddressFields fields;
    fields.street = AddressAutocompleteField::forScope(scope, l10n,
        { .label = texts::streetAddress(l10n),
            .hint = texts::startTypingAddress(l10n),
            .prefixIcon = u"search"_s,
            .onAddressSelected = std::move(onPicked) });
    fields.street->setObjectName(prefix + u"Street"_s);
    fields.line2 = textField(
        prefix + u"AddressLine2"_s, texts::addressLine2(l10n), line2Helper, u"apartment"_s);
    fields.city = textField(prefix + u"City"_s, texts::city(l10n));
    fields.state = textField(prefix + u"State"_s, texts::state(l10n));
    fields.zip = textField(prefix + u"Zip"_s, texts::zipCode(l10n));
    fields.country = textField(prefix + u"Country"_s, texts::country(l10n));
    // This comes last because it works on the three fields created above. The labels depend on the
    // company's country, not on what is entered in the country field.
    labelAddressFields(l10n, companyCountryCode(scope), fields.state, fields.zip, fields.country);
    return fields;
}

} // namespace recordform

RecordFormPage::RecordFormPage(QWidget *parent)
    : QWidget(parent)
{ }

// The flow does not exist until setUpPage() has run; before that the page counts as not saving.
bool RecordFormPage::isSaving() const
{
    return _flow && _flow->saving();
}

// Builds the frame once: an optional title, a scrolling body and the save bar. The cards are only
// stored at first and get their places from the arrange() call at the end.
void RecordFormPage::setUpPage(Frame frame)
{
    const ui::Spacing &spacing = ui::theme().spacing;
    _cards = std::move(frame.cards);
    _rows = std::move(frame.rows);
    _top = frame.top;

    auto *leftHolder = new QWidget;
    _left = ui::column(leftHolder, spacing.lg);
    // Top alignment keeps cards at their own height when one column is shorter than the other.
    _left->setAlignment(Qt::AlignTop);
    _rightHolder = new QWidget;
    _right = ui::column(_rightHolder, spacing.lg);
    _right->setAlignment(Qt::AlignTop);
    _columns = new QWidget;
    QHBoxLayout *columns = ui::row(_columns, spacing.lg);
    columns->addWidget(leftHolder, 1, Qt::AlignTop);
    columns->addWidget(_rightHolder, 1, Qt::AlignTop);

    auto *body = new QWidget;
    body->setObjectName(frame.name + u"Body"_s);
    QVBoxLayout *stacked = ui::column(body, 0);
    if (_top)
        stacked->addWidget(_top);
    stacked->addWidget(_columns);
    stacked->addStretch(1);

    auto *scroll = new QScrollArea;
    scroll->setObjectName(frame.name + u"Scroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(body);

    auto *page = new QWidget;
    // The title and the bar sit outside the scroll area, so they stay visible while the body
    // scrolls.
    QVBoxLayout *parts = ui::column(page, 0);
    if (frame.title)
        parts->addWidget(frame.title);
    parts->addWidget(scroll, 1);
    // The bar must be built before the flow, which takes a reference to it. Its callback uses the
    // flow only when clicked, by which time the flow is set.
    auto *bar = new SaveButtonBar([this] { submit(); }, false, frame.saveLabel, u"save"_s);
    bar->setObjectName(frame.name + u"SaveBar"_s);
    parts->addWidget(bar);
    ui::column(this, 0, { new FormShortcutsWrapper(page, { .onSave = [this] { submit(); } }) });
    // A non-null flow also tells resizeEvent() that the columns exist, so it is set only after
    // they are built. Earlier resizes were skipped, which is why the page is arranged explicitly
    // next.
    _flow = new FormSaveFlow(*this, *bar, std::move(frame.validate));
    arrange(width());
}

void RecordFormPage::submit()
{
    // save() runs only if begin() agrees, so both ways of saving pass the same gate.
    if (_flow->begin())
        save();
}

void RecordFormPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (_flow)
        arrange(width());
}

void RecordFormPage::arrange(int width)
{
    const bool wide = width >= kColumnsFrom;
    // Rows are updated on every resize, before the early return below, because pairs can fold or
    // unfold while the number of columns stays the same. The limit depends on the layout since the
    // full page width is compared, yet a card in two columns gets only about half of it.
    for (PairRow *row : _rows)
        row->setSideBySide(width >= (wide ? kRowsInColumnsFrom : kRowsFrom));
    if (_wide == wide)
        return;
    _wide = wide;
    // Adding a widget to a layout takes it out of its previous place, so the cards keep their
    // contents when they move. With left A, B, right C and narrow A, C, B, shrinking gives one
    // column A, C, B. A card listed for the right must also be in the narrow list, or it would
    // stay in the hidden holder.
    for (QWidget *card : wide ? _cards.left : _cards.narrow)
        _left->addWidget(card);
    for (QWidget *card : wide ? _cards.right : QList<QWidget *> {})
        _right->addWidget(card);
    // Hiding the empty holder lets the left column take the full width.
    _rightHolder->setVisible(wide);
    const ui::Spacing &spacing = ui::theme().spacing;
    const int side = wide ? spacing.xl : spacing.lg;
    _columns->layout()->setContentsMargins(side, spacing.lg, side, spacing.xl);
    // The top part has no lower margin because the columns' own upper margin already makes the gap
    // between them.
    if (_top && _top->layout())
        _top->layout()->setContentsMargins(side, spacing.lg, side, 0);
}
