/*
 * Prices what a drawing uses and adds it up to a material cost. The constructor turns the cut
 * parts into keyed totals, builds a row with a price field for each, and then loads the project's
 * stored prices in the background. Typing in a field, loading and saving all end in one refresh,
 * which reads the fields anew and rewrites the lines, the sum and the button states. A save sends
 * the prices to the layout holder, and only when that succeeds does the dialog close and, if asked
 * to, hand a quote draft to its caller.
 */
#include "presentation/features/layout/shop/material_cost_dialog.h"

#include "core/errors/failure_log.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/numbers/app_currency.h"
#include "features/layout/domain/shop_units.h"
#include "features/layout/shop/material_cost.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/layout_export.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/layout/layout_holder.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/layout/shop/cut_prefs_provider.h"
#include "ui/buttons/button.h"
#include "ui/divider.h"
#include "ui/progress/circular_progress.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

#include <qcoro/qcorotask.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMaterialDialogWidth = 460;
constexpr int kPriceFieldWidth = 104;
constexpr int kLoadingHeight = 120;
constexpr int kMostRowsHeight = 320;

AppCurrency shopCurrency()
{
    return AppCurrency::fromCode(layout::ShopUnits::current().currencyCode);
}

// Language "en" with country "US" gives "en-US"; without a country the tag is the bare "en", with
// no trailing hyphen.
QString localeTagOf(const AppLocalizations &l10n)
{
    return l10n.countryCode().isEmpty() ? l10n.languageCode()
                                        : l10n.languageCode() + u'-' + l10n.countryCode();
}

// The key alone decides the unit. "banding" is priced by length, per metre or per foot as the shop
// measures, and a key such as "sheet_x" falls under the prefix test. A key that matches no test is
// priced per piece.
QString unitOf(const QString &key, const AppLocalizations &l10n)
{
    if (key == u"banding"_s)
        return layout::ShopUnits::current().metric ? texts::matCostPerM(l10n)
                                                   : texts::matCostPerFt(l10n);
    if (key == u"slide"_s)
        return texts::matCostPerPair(l10n);
    if (key.startsWith(u"sheet_"_s))
        return texts::matCostPerSheet(l10n);
    return texts::matCostPerEach(l10n);
}

QLabel *costSmallText(const QString &text)
{
    auto *label = new QLabel(text);
    label->setFont(ui::theme().font(ui::theme().text.bodySmall));
    keepMutedText(label);
    return label;
}

} // namespace

MaterialCostDialog::MaterialCostDialog(state::Container &scope, QList<layout::CutPart> parts,
    const layout::CutStock &stock, QString projectId, QWidget *parent)
    : ui::Dialog(texts::layMaterialCost(pageTexts(parent)), parent)
    , _scope(scope)
    , _projectId(std::move(projectId))
{
    setObjectName(u"materialCostDialog"_s);
    const AppLocalizations l10n = pageTexts(parent);
    // Read once, so the totals stay those of the moment the dialog was made, even if the
    // preferences change while it is open.
    const layout::CutPrefs &prefs = *scope.read(cutPrefsProvider);
    // A total without a key is left out, because the key ties a total to its price field, its
    // figures line and its stored price.
    for (const layout::CutTotal &total : layout::cutListTotals(parts, l10n, stock, prefs))
        if (!total.key.isEmpty())
            _totals.append(total);
    // The order matters: load() fills the fields and shows the error label that buildContent()
    // creates.
    buildContent();
    load();
}

void MaterialCostDialog::ask(state::Container &scope, QList<layout::CutPart> parts,
    const layout::CutStock &stock, QString projectId, QWidget *parent, Quoted quoted)
{
    auto *dialog
        = new MaterialCostDialog(scope, std::move(parts), stock, std::move(projectId), parent);
    // Set after construction, which is early enough: the callback is read only once a save has
    // succeeded.
    dialog->_quoted = std::move(quoted);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

// Builds the spinner and the form side by side in the content; follow() shows one or the other by
// `_loading`. The closing follow() has to stay last, since it uses the labels, the form and both
// buttons without a null check.
void MaterialCostDialog::buildContent()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    surface()->setMinimumWidth(kMaterialDialogWidth);
    auto *progress = new ui::CircularProgress;
    progress->setFixedHeight(kLoadingHeight);
    _progress = progress;
    contentLayout()->addWidget(_progress);

    _body = new QWidget;
    auto *body = new QVBoxLayout(_body);
    body->setContentsMargins({});
    auto *intro = new QLabel(texts::matCostIntro(l10n));
    intro->setWordWrap(true);
    keepMutedText(intro);
    body->addWidget(intro);
    // Lives inside the form, not in its place: after a failed load the user can still type prices
    // and save them.
    _loadError = new QLabel(texts::matCostLoadError(l10n));
    _loadError->setObjectName(u"matcost-load-error"_s);
    _loadError->setWordWrap(true);
    keepTextColor(_loadError, [] { return ui::theme().colors.error; });
    _loadError->hide();
    body->addWidget(_loadError);

    auto *rows = new QWidget;
    auto *rowsLayout = new QVBoxLayout(rows);
    rowsLayout->setContentsMargins({});
    for (const layout::CutTotal &total : _totals)
        rowsLayout->addWidget(rowOf(total));
    rowsLayout->addStretch();
    auto *scroll = new QScrollArea;
    scroll->setWidget(rows);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->viewport()->setAutoFillBackground(false);
    // QScrollArea::setWidget() switches the background fill of its widget on, so this has to come
    // after it for the dialog's surface to show through.
    rows->setAutoFillBackground(false);
    // Rows that need 200 px get 200, while rows that need 900 px get 320 and scroll.
    scroll->setMinimumHeight(std::min(rows->sizeHint().height(), kMostRowsHeight));
    body->addWidget(scroll);
    body->addWidget(new ui::Divider);

    auto *markupRow = new QHBoxLayout;
    markupRow->addWidget(new QLabel(texts::matCostMarkup(l10n)), 1);
    // The markup shares the field map with the prices, under the key "markup", so loading, reading
    // and saving treat it like one more price.
    ui::TextField *markup = fieldOf(u"markup"_s);
    markup->setObjectName(u"matcost-markup"_s);
    markup->setSuffixText(u"%"_s);
    markupRow->addWidget(markup);
    body->addLayout(markupRow);

    auto *totalRow = new QHBoxLayout;
    totalRow->addWidget(new QLabel(texts::cutCostTotal(l10n)), 1);
    _total = new QLabel;
    _total->setObjectName(u"matcost-total"_s);
    _total->setFont(ui::theme().font(ui::theme().text.titleMedium));
    totalRow->addWidget(_total);
    body->addLayout(totalRow);
    contentLayout()->addWidget(_body);

    _save = addAction(texts::save(l10n), ActionRole::Secondary);
    _save->setObjectName(u"matcost-save"_s);
    connect(_save, &QAbstractButton::clicked, this, [this] { save(false); });
    _quote = addAction(texts::matCostQuote(l10n), ActionRole::Primary);
    _quote->setObjectName(u"matcost-quote"_s);
    connect(_quote, &QAbstractButton::clicked, this, [this] { save(true); });
    follow();
}

// The figures label starts empty and is filed in `_lines` under the total's key; follow() finds it
// there and writes its text.
QWidget *MaterialCostDialog::rowOf(const layout::CutTotal &total)
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, ui::theme().spacing.xs, 0, ui::theme().spacing.xs);
    auto *text = new QVBoxLayout;
    text->addWidget(new QLabel(layout::shortTotalLabel(total.label)));
    QLabel *figures = costSmallText(QString());
    figures->setObjectName(u"matcost-line-"_s + total.key);
    _lines.insert(total.key, figures);
    text->addWidget(figures);
    line->addLayout(text, 1);
    auto *price = new QVBoxLayout;
    price->addWidget(fieldOf(total.key));
    price->addWidget(costSmallText(unitOf(total.key, l10n)), 0, Qt::AlignRight);
    line->addLayout(price);
    return row;
}

// Gives the one field of a key, making it at the first request. load() relies on this to reach a
// row's field and to get a new one for a key without a row.
ui::TextField *MaterialCostDialog::fieldOf(const QString &key)
{
    if (ui::TextField *field = _fields.value(key))
        return field;
    // Parented at once: a price of a key this drawing does not show keeps a hidden field.
    auto *field = new ui::TextField(QString(), this);
    field->setObjectName(u"matcost-"_s + key);
    field->setFixedWidth(kPriceFieldWidth);
    field->lineEdit()->setAlignment(Qt::AlignRight);
    field->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // Limits typing to digits, dots and commas, so a minus sign cannot be entered. Text like
    // "1.2.3" still passes here; whether it is a price is decided by typedPrice() in prices().
    field->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"[0-9.,]*"_s), field));
    // The markup is a percentage, so it gets no currency sign.
    if (key != u"markup"_s)
        field->setPrefixText(shopCurrency().symbol() + u' ');
    connect(field, &ui::TextField::textChanged, this, &MaterialCostDialog::follow);
    _fields.insert(key, field);
    return field;
}

// Fetches the stored prices without blocking. The job holds the source and the project id by value
// and the dialog by a guarded pointer, because the dialog can be closed and deleted while the
// request runs.
void MaterialCostDialog::load()
{
    const auto source = _scope.read(layoutHolderProvider);
    runForOwner(this, [self = QPointer(this), source, id = _projectId]() -> QCoro::Task<> {
        bool failed = false;
        try {
            const auto stored = co_await source->cutListPrices(id);
            if (!self)
                co_return;
            const bool comma = shopCurrency().usesCommaDecimal();
            for (const auto &[key, price] : stored.entries()) {
                // Has to be asked before fieldOf(), which adds the key to the map. A stored price
                // for something this drawing lacks thus ends up in a hidden field.
                const bool shown = self->_fields.contains(key);
                ui::TextField *field = self->fieldOf(key);
                // Each setText() runs follow() through the field's signal. `_loading` is still
                // true then, so the form stays hidden and the buttons stay off until every price
                // is in.
                field->setText(layout::priceText(price, comma));
                field->setVisible(shown);
            }
        } catch (...) {
            // A failed read goes to the log and raises the error text; the dialog then opens up as
            // it would with no stored prices.
            qDebug().noquote() << u"material prices: "_s
                    + describeFailure(std::current_exception());
            failed = true;
        }
        if (!self)
            co_return;
        // Both outcomes arrive here. The form takes the spinner's place in follow(), so the
        // surface is placed again for the changed content.
        self->_loading = false;
        self->_loadError->setVisible(failed);
        self->follow();
        self->placeSurface();
    });
}

// A field whose text is not a price is missing from the result, not present as 0. follow() and
// save() depend on this to tell "no price" from a price of zero.
QHash<QString, double> MaterialCostDialog::prices() const
{
    QHash<QString, double> prices;
    for (auto it = _fields.cbegin(); it != _fields.cend(); ++it)
        if (const std::optional<double> price = layout::typedPrice((*it)->text()))
            prices.insert(it.key(), *price);
    return prices;
}

// Redraws everything that depends on the fields or on the loading and saving flags, so a change to
// either flag must be followed by a call. A total of 3 at a price of 12.5 shows 37.5 after the
// equals sign; without a price the line shows the quantity and a note.
void MaterialCostDialog::follow()
{
    const AppLocalizations l10n = pageTexts(this);
    const QString tag = localeTagOf(l10n);
    const layout::ShopUnits &units = layout::ShopUnits::current();
    const QHash<QString, double> priced = prices();
    bool anyPriced = false;
    for (const layout::CutTotal &total : _totals) {
        const auto price = priced.constFind(total.key);
        // Only prices of the drawing's own totals count, so a markup alone does not enable the
        // quote button.
        anyPriced = anyPriced || price != priced.cend();
        _lines.value(total.key)->setText(price == priced.cend()
                ? total.shown + u" · "_s + texts::matCostNoPrice(l10n)
                : total.shown + u" × "_s + units.money(*price, tag) + u" = "_s
                    + units.money(total.qty * *price, tag));
    }
    _total->setText(units.money(layout::materialTotal(_totals, priced), tag));
    _progress->setVisible(_loading);
    _body->setVisible(!_loading);
    _save->setEnabled(!_saving && !_loading);
    _quote->setEnabled(!_saving && !_loading && anyPriced);
}

// Stores the prices for both buttons; `quote` only decides what follows a successful save.
void MaterialCostDialog::save(bool quote)
{
    // The flag goes up before follow(), which turns both buttons off, so a second click cannot
    // start another save.
    _saving = true;
    follow();
    const QHash<QString, double> priced = prices();
    QStringList keys;
    for (const layout::CutTotal &total : _totals)
        keys.append(total.key);
    keys.append(u"markup"_s);
    layout::Json body = layout::Json::object();
    for (const QString &key : keys) {
        const auto price = priced.constFind(key);
        // A key without a price is sent with an empty JSON value instead of being left out, so the
        // request names each total's key whether or not it is priced.
        body[key.toStdString()] = price == priced.cend() ? layout::Json() : layout::Json(*price);
    }
    const auto source = _scope.read(layoutHolderProvider);
    // Made from the same price snapshot as the request, so the quote matches what was saved even
    // if a field is edited while the save runs.
    const layout::CatalogQuoteDraft draft = layout::materialQuoteDraft(_totals, priced);
    const QString saved = texts::matCostSaved(pageTexts(this));
    runAction(this,
        [source, id = _projectId, body]() -> QCoro::Task<> {
            co_await source->rememberCutListPrices(id, body);
        },
        { .done =
                [this, quote, draft, saved] {
                    // Both are copied before accept(), which closes the dialog and, when ask()
                    // made it, has it deleted. The message therefore goes on the parent, which
                    // stays.
                    QWidget *host = parentWidget();
                    const Quoted quoted = _quoted;
                    accept();
                    if (!quote)
                        SnackBarHelper::showSuccess(host, saved);
                    else if (quoted)
                        quoted(draft);
                },
            .failed =
                [this](const std::exception_ptr &) {
                    // The dialog stays open with the typed prices, and follow() turns the buttons
                    // on again for another try.
                    _saving = false;
                    follow();
                } });
}
