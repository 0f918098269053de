/*
 * Draws the tax, date and attachment parts of the invoice editor and reports what the user does
 * through callbacks, leaving the invoice itself to the caller. The caller hands in state with show
 * or setDate, and a picked day or a removed file appears here only once the caller hands the
 * changed state back. The tax section also watches the company's rates, and rebuilds when these or
 * the shown values change. The tax card and the file rows are thrown away and built anew each
 * time, so pointers to their inner widgets must not be kept.
 */
#include "presentation/features/billing/invoice_editor/invoice_editor_sections.h"

#include "l10n/texts/common_actions.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "l10n/texts/quote_page_project_form.h"
#include "l10n/texts/shared_view_invoice_field_work_texts.h"
#include "l10n/texts/support_reviews_reports.h"
#include "presentation/common/company/company_tax_rates_provider.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/widgets/fields/picker_opening_field.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "state/widgets.h"

#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/buttons/switch.h"
#include "ui/card.h"
#include "ui/dropdown.h"
#include "ui/pickers/date_picker.h"
#include "ui/progress/circular_progress.h"
#include "ui/theme.h"

#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace invoiceeditorsections {
namespace {

constexpr int kIconSize = 20;
constexpr int kLoaderSize = 20;

// Empties a layout for a rebuild. Taking an item out does not free its widget, so both are dealt
// with here. Only widgets placed straight in the layout are removed; those inside a nested layout
// would stay, which is why callers add one card or row widget each.
void clearLayout(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            // Deletion waits for the event loop, because a rebuild can start inside a signal of
            // one of these very widgets; hiding keeps the old one from showing beside its
            // replacement until then.
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

// Gives no value for a missing key, a null, a number or any other value that is not a string, so a
// malformed attachment still gets a row instead of throwing.
std::optional<QString> attachmentText(const Json &json, const char *key)
{
    const auto found = json.find(key);
    if (found == json.end() || !found->is_string())
        return std::nullopt;
    return QString::fromStdString(found->get<std::string>());
}

// A row that opens its web address when tapped.
class AttachmentRow : public QWidget {
public:
    explicit AttachmentRow(std::optional<QString> url)
        : _url(std::move(url))
    {
        if (_url)
            setCursor(Qt::PointingHandCursor);
    }

protected:
    // A missing address becomes an empty QUrl, whose scheme matches neither test, so the tap does
    // nothing.
    void mouseReleaseEvent(QMouseEvent *) override
    {
        // Only web addresses reach the browser: a stored file's address is one.
        const QUrl url(_url.value_or(QString()));
        if (url.scheme() == u"http" || url.scheme() == u"https")
            QDesktopServices::openUrl(url);
    }

private:
    std::optional<QString> _url;
};

} // namespace
} // namespace invoiceeditorsections

// The tests are case-sensitive and run from no type at all to the general case: "image/png" gives
// the image icon, "application/msword" falls through to the plain file icon.
QString invoiceAttachmentIcon(const std::optional<QString> &mimeType)
{
    if (!mimeType)
        return u"attach_file"_s;
    if (mimeType->startsWith(u"image/"_s))
        return u"image"_s;
    if (*mimeType == u"application/pdf"_s)
        return u"picture_as_pdf"_s;
    return u"insert_drive_file"_s;
}

// Apart from onRates, the callbacks in args are called without a check, so they must be set. The
// company is read once, here: with none, no rates are watched and the card never appears. The
// content layout has to exist before the watch starts, since its callback rebuilds into it.
InvoiceTaxSection::InvoiceTaxSection(
    state::Scope &scope, const AppLocalizations &l10n, Args args, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _l10n(l10n)
    , _args(std::move(args))
{
    setObjectName(u"invoiceTaxSection"_s);
    _content = ui::column(this, 0, {});
    const std::optional<QString> companyId = scope.read(currentCompanyIdProvider);
    if (!companyId)
        return;
    _watch
        = state::watch(scope, companyTaxRatesProvider(*companyId), this, [this](const auto &rates) {
              // While there is no value, loading or failed, the rates and card already shown stay
              // as they are.
              if (!rates.hasValue())
                  return;
              QList<TaxRate> active;
              for (const TaxRate &rate : rates.value()) {
                  if (rate.isActive)
                      active.append(rate);
              }
              _rates = active;
              rebuild();
              // Reported last, so a caller that answers through rates() or show() already meets
              // the new list. An empty list removes the card but is not reported.
              if (!active.isEmpty() && _args.onRates)
                  _args.onRates(active);
          });
}

// Takes the editor's state whole and calls none of the callbacks, so it may be called in answer to
// one of them without starting a loop.
void InvoiceTaxSection::show(bool enabled, const std::optional<TaxRate> &rate, double taxable)
{
    _enabled = enabled;
    _rate = rate;
    _taxable = taxable;
    rebuild();
}

// Builds one of three forms: nothing without active rates, the heading with its switch while tax
// is off, or the full card with the rate choice and the amount.
void InvoiceTaxSection::rebuild()
{
    invoiceeditorsections::clearLayout(_content);
    if (_rates.isEmpty())
        return;
    const ui::Theme &theme = ui::theme();
    auto *card = new ui::Card(ui::Card::Variant::Outlined);
    _content->addWidget(card);
    QVBoxLayout *column = card->contentLayout();
    column->setSpacing(theme.spacing.sm);
    auto *heading = new QHBoxLayout;
    heading->addWidget(styledLabel(texts::tax(_l10n), theme.text.titleSmall.withWeight(600)), 1);
    auto *toggle = new ui::Switch;
    toggle->setObjectName(u"invoiceTaxSwitch"_s);
    // Set before the signal is connected, so that building the card does not report a switch the
    // user never made.
    toggle->setChecked(_enabled);
    connect(toggle, &ui::Switch::toggled, this, [this](bool on) { _args.onSwitched(on); });
    heading->addWidget(toggle);
    column->addLayout(heading);
    if (!_enabled)
        return;
    auto *choice = new ui::Dropdown(texts::taxRate(_l10n));
    choice->setObjectName(u"invoiceTaxRate"_s);
    choice->setPrefixIcon(u"percent"_s);
    // The blank first entry carries no rate id; choosing it finds no rate below and reports none,
    // which is how a chosen rate is taken back.
    choice->addItem(QString(), QString());
    for (const TaxRate &rate : std::as_const(_rates)) {
        choice->addItem(rate.name + u" ("_s + rate.formattedTax() + u')', rate.id);
        if (_rate && _rate->id == rate.id)
            choice->setCurrentIndex(int(&rate - _rates.data()) + 1);
    }
    // Connected only after the entries are filled, so filling them reports nothing.
    connect(choice, &ui::Dropdown::currentIndexChanged, this, [this, choice](int) {
        const QString id = choice->currentValue().toString();
        const auto found = std::find_if(
            _rates.begin(), _rates.end(), [&id](const TaxRate &rate) { return rate.id == id; });
        // Told after this change has returned: the editor rebuilds this section in answer.
        const std::optional<TaxRate> rate
            = found == _rates.end() ? std::nullopt : std::optional(*found);
        // The rate is captured by value, so it stays valid if the list is replaced before the call
        // runs, and the call is dropped if the section is destroyed first.
        QMetaObject::invokeMethod(
            this, [this, rate] { _args.onRateChosen(rate); }, Qt::QueuedConnection);
    });
    column->addWidget(choice);
    auto *amount = new QHBoxLayout;
    amount->addWidget(new QLabel(texts::taxAmount(_l10n)), 1);
    // The percentage is in whole percents: 200.00 taxable at 8.25 gives 200 * 8.25 / 100 = 16.50.
    // Without a rate the tax is 0.
    const double tax = _rate ? _taxable * _rate->taxPercentage / 100 : 0;
    // The right to see money is read at each rebuild, not watched here; a user without it sees
    // asterisks in place of the amount.
    QLabel *value
        = styledLabel(_scope.read(financialVisibilityProvider) ? _args.money(tax) : u"***"_s,
            theme.text.bodyMedium.withWeight(700));
    value->setObjectName(u"invoiceTaxAmount"_s);
    amount->addWidget(value);
    column->addLayout(amount);
}

InvoiceDateField::InvoiceDateField(const AppLocalizations &l10n, const QString &label,
    const QString &helper, std::function<QString(const QDate &)> format,
    std::function<QDate()> today, std::function<void(const QDate &)> onPicked, QWidget *parent)
    : QWidget(parent)
    , _l10n(l10n)
    , _label(label)
    , _format(std::move(format))
    , _today(std::move(today))
    , _onPicked(std::move(onPicked))
{
    _field = new PickerOpeningField(label);
    _field->setHelperText(helper);
    _field->setHelperMaxLines(2);
    _field->setSuffixIcon(u"calendar_today"_s);
    connect(_field, &PickerOpeningField::pickRequested, this, &InvoiceDateField::pick);
    connect(_field, &ui::FieldFrame::suffixIconClicked, this, &InvoiceDateField::pick);
    ui::column(this, 0, { _field });
}

// Shows the day without calling onPicked. This is the only place the held day changes: pick()
// merely reports, so the caller must pass the accepted day back here.
void InvoiceDateField::setDate(const QDate &date)
{
    _date = date;
    _field->setText(_format(date));
}

// Days from 2020 to 2030; a date outside them starts the picker on the nearest end.
void InvoiceDateField::pick()
{
    const QDate first(2020, 1, 1);
    const QDate last(2030, 1, 1);
    // The user's today is asked for only when no valid day is held. For example, 10 June 2019
    // starts the picker on 1 January 2020. The result must be copied, as here, because std::clamp
    // returns a reference that may point to a temporary.
    const QDate initial = std::clamp(_date.isValid() ? _date : _today(), first, last);
    auto *picker = new ui::DatePicker(
        { _label, texts::confirm(_l10n), texts::cancel(_l10n) }, initial, this);
    picker->setObjectName(objectName() + u"Picker"_s);
    picker->setRange(first, last);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once, so the choice arrives through this signal; a cancelled dialog
    // reports nothing. The picker deletes itself after closing and must not be used later.
    connect(picker, &QDialog::finished, this, [this, picker](int result) {
        if (result == QDialog::Accepted)
            _onPicked(picker->selectedDate());
    });
    picker->open();
}

InvoiceAttachmentsSection::InvoiceAttachmentsSection(const AppLocalizations &l10n,
    std::function<void()> onAdd, std::function<void(int)> onRemove, QWidget *parent)
    : QWidget(parent)
    , _l10n(l10n)
    , _onAdd(std::move(onAdd))
    , _onRemove(std::move(onRemove))
{
    setObjectName(u"invoiceAttachments"_s);
    const ui::Theme &theme = ui::theme();
    auto *heading = new QHBoxLayout;
    heading->addWidget(
        styledLabel(texts::attachments(l10n), theme.text.titleSmall.withWeight(600)), 1);
    auto *add = new ui::Button(texts::addAttachment(l10n), ui::Button::Variant::Text);
    add->setObjectName(u"invoiceAddAttachment"_s);
    add->setIconName(u"attach_file"_s);
    connect(add, &ui::Button::clicked, this, [this] { _onAdd(); });
    heading->addWidget(add);
    auto *loader = new ui::CircularProgress;
    loader->setDiameter(invoiceeditorsections::kLoaderSize);
    loader->setStrokeWidth(2);
    loader->hide();
    heading->addWidget(loader);
    _add = add;
    _loader = loader;
    QVBoxLayout *column = ui::column(this, theme.spacing.sm, {});
    column->addLayout(heading);
    QLabel *help = styledLabel(texts::invoiceAttachmentsHelper(l10n), theme.text.bodySmall);
    help->setWordWrap(true);
    keepMutedText(help);
    column->addWidget(help);
    _rows = new QVBoxLayout;
    _rows->setSpacing(theme.spacing.xs);
    column->addLayout(_rows);
}

// Replaces all rows with the given list. The add button and the loader are swapped before the
// empty case returns, so a first upload shows its loader too.
void InvoiceAttachmentsSection::show(const QList<Json> &attachments, bool uploading)
{
    _add->setVisible(!uploading);
    _loader->setVisible(uploading);
    invoiceeditorsections::clearLayout(_rows);
    const ui::Theme &theme = ui::theme();
    if (attachments.isEmpty()) {
        auto *none = new QLabel(texts::noAttachments(_l10n));
        none->setObjectName(u"invoiceNoAttachments"_s);
        keepMutedText(none);
        _rows->addWidget(none);
        return;
    }
    for (qsizetype i = 0; i < attachments.size(); ++i) {
        const Json &attachment = attachments.at(i);
        auto *row = new invoiceeditorsections::AttachmentRow(
            invoiceeditorsections::attachmentText(attachment, "url"));
        row->setObjectName(u"invoiceAttachment"_s + QString::number(i));
        QHBoxLayout *line = ui::row(row, theme.spacing.sm, {});
        line->addWidget(new IconView(
            invoiceAttachmentIcon(invoiceeditorsections::attachmentText(attachment, "mime_type")),
            invoiceeditorsections::kIconSize, theme.colors.primary));
        // A file's name as it came, never read as markup.
        auto *name = new QLabel;
        name->setTextFormat(Qt::PlainText);
        const QString text
            = invoiceeditorsections::attachmentText(attachment, "name").value_or(QString());
        // A name wider than 480 pixels is cut at its end with an ellipsis.
        name->setText(name->fontMetrics().elidedText(text, Qt::ElideRight, 480));
        name->setToolTip(text);
        line->addWidget(name, 1);
        auto *remove = new ui::IconButton(u"close"_s);
        remove->setObjectName(u"invoiceRemoveAttachment"_s + QString::number(i));
        remove->setToolTip(texts::remove(_l10n));
        // The number reported is the position in the list given to this call: closing the middle
        // of three files reports 1. The caller must drop that entry from the same list and call
        // show again, so the later rows get their new numbers.
        connect(remove, &ui::IconButton::clicked, this, [this, i] {
            // Queued so that the click has been fully handled before the caller rebuilds the rows,
            // this button among them.
            QMetaObject::invokeMethod(
                this, [this, i] { _onRemove(int(i)); }, Qt::QueuedConnection);
        });
        line->addWidget(remove);
        _rows->addWidget(row);
    }
}
