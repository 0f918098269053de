/*
 * Turns typed cabinet figures into a rough price, shown as a total, a range and two ways to take
 * the result onward. The figures live in `_feet`, in feet whatever unit the fields show; each
 * field writes its own figure there, and `estimate` sends them with the line id. The answer passes
 * through `inShopLengths` into `_estimate`, and `refresh` redraws everything from `_estimate`,
 * `_loading` and `_needsPrices`, so a change to any of these three needs a `refresh` after it.
 * When the line has no prices, the flow goes through the starter rates if they were given, else
 * through the notice with its links.
 */
#include "presentation/features/catalog_quote/widgets/quick_estimate_panel.h"

#include "core/errors/app_exception.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/numbers/decimal_round.h"
#include "core/utils/numbers/typed_amount.h"
#include "document_figures/document_figures.h"
#include "l10n/app_localizations.h"
#include "l10n/catalogue_units.h"
#include "l10n/page_texts.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "l10n/texts/layout_price_notice.h"
#include "l10n/texts/layout_sheets_reports.h"
#include "presentation/common/catalog/no_price_links.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/layout_pricing/layout_pricing_holder.h"
#include "presentation/common/layout_pricing/money_text.h"
#include "presentation/common/quotes/quote_line_units.h"
#include "presentation/common/widgets/labels/plain_text_label.h"

#include "ui/buttons/button.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// More tall cabinets than any kitchen holds: a count typed past it is a slip, and one past a
// whole number's range cannot be sent at all.
constexpr int kMostTallCabinets = 999;
// A run typed in metres is shown to the centimetre, its quantity on a line to the millimetre.
constexpr int kShownRunDecimals = 2;
constexpr int kRunLineDecimals = 3;

} // namespace

// The failure is rethrown because an exception pointer can be examined only by catching it. It
// must not be null, which `estimate` ensures by asking only after a catch. The keys tested are
// those of the backend's error object; a validation failure on some other field, such as the line
// id alone, gives false and is shown as an ordinary error.
bool estimateNeedsPrices(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const ValidationException &error) {
        const auto &errors = error.errors();
        if (!errors || !errors->is_object())
            return false;
        return errors->contains("base_lf") || errors->contains("wall_lf")
            || errors->contains("tall_count");
    } catch (...) {
        return false;
    }
}

// `_feetPerRunUnit` must be set before the body runs, since `figureField` already divides by it.
QuickEstimatePanel::QuickEstimatePanel(
    std::shared_ptr<LayoutPricingHolder> catalog, QString lineId, QuickFeet feet, QWidget *parent)
    : QWidget(parent)
    , _catalog(std::move(catalog))
    , _lineId(std::move(lineId))
    , _feet(feet)
    , _feetPerRunUnit(
          quoteLineDisplayFactor(std::nullopt, catalogue::isMetricShop(), u"linearFt"_s))
    , _estimateButton(new ui::Button(QString(), ui::Button::Variant::Filled, this))
    , _notice(new QWidget(this))
    , _total(plainTextLabel(this, "catalog-quote-quick-total", ui::theme().text.headlineMedium))
    , _range(plainTextLabel(this, "catalog-quote-quick-range", ui::theme().text.bodyMedium))
    , _boxes(new ui::Button(QString(), ui::Button::Variant::Tonal, this))
    , _lines(new ui::Button(QString(), ui::Button::Variant::Text, this))
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(parent ? parent : this);
    setObjectName(u"catalog-quote-quick"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(theme.spacing.sm);
    const bool metric = catalogue::isMetricShop();
    layout->addWidget(figureField("catalog-quote-quick-base",
        metric ? texts::catalogQuoteBaseM(l10n) : texts::catalogQuoteBaseLf(l10n), feet.base));
    layout->addWidget(figureField("catalog-quote-quick-wall",
        metric ? texts::catalogQuoteWallM(l10n) : texts::catalogQuoteWallLf(l10n), feet.wall));
    layout->addWidget(
        figureField("catalog-quote-quick-tall", texts::catalogQuoteTallCount(l10n), feet.tall));
    _estimateButton->setObjectName(u"catalog-quote-estimate"_s);
    _estimateButton->setText(texts::catalogQuoteEstimate(l10n));
    layout->addWidget(_estimateButton, 0, Qt::AlignLeft);

    _notice->setObjectName(u"catalog-quote-quick-unpriced"_s);
    auto *notice = new QVBoxLayout(_notice);
    notice->setContentsMargins({});
    auto *noticeText
        = plainTextLabel(_notice, "catalog-quote-quick-unpriced-text", theme.text.bodySmall);
    noticeText->setWordWrap(true);
    noticeText->setText(metric ? texts::catNoPricesYetMetric(l10n) : texts::catNoPricesYet(l10n));
    notice->addWidget(noticeText);
    notice->addWidget(
        new NoPriceLinks(NoPriceActions { .rates = [this] { priceByFootThenEstimate(); },
                             .import = [this] { emit importAsked(); },
                             .readyCatalog = [this] { emit readyCatalogAsked(); },
                             .ratesId = u"catalog-quote-quick-rates"_s,
                             .readyCatalogId = u"catalog-quote-quick-ready-catalog"_s,
                             .importId = u"catalog-quote-quick-import"_s },
            _notice));
    layout->addWidget(_notice);

    layout->addWidget(_total);
    layout->addWidget(_range);
    auto *actions = new QHBoxLayout;
    _boxes->setObjectName(u"catalog-quote-to-boxes"_s);
    _boxes->setText(texts::catalogQuoteToBoxes(l10n));
    _lines->setObjectName(u"catalog-quote-use-estimate"_s);
    _lines->setText(texts::catalogQuoteUseEstimate(l10n));
    actions->addWidget(_boxes);
    actions->addWidget(_lines);
    actions->addStretch(1);
    layout->addLayout(actions);

    // The returned task is dropped here: a QCoro task starts at once and runs on without its
    // handle, so `estimate` has to report its own failures.
    connect(_estimateButton, &ui::Button::clicked, this, [this] { estimate(); });
    // The buttons show only with an estimate, and the test keeps an empty optional from being
    // dereferenced all the same.
    connect(_boxes, &ui::Button::clicked, this, [this] {
        if (_estimate)
            emit toBoxes(*_estimate);
    });
    connect(_lines, &ui::Button::clicked, this, [this] {
        if (_estimate)
            emit useAsLines(_estimate->custom);
    });
    refresh();
    // Figures handed in are priced without a press of the button: a base of 10 alone sums to 10
    // and starts an estimate, while three unset figures sum to 0 and wait for the user. The zero
    // timer lets the creator call `setStarterRates` and `setPriceByFoot` first, as these can only
    // follow the constructor.
    if (_feet.base.value_or(0) + _feet.wall.value_or(0) + _feet.tall.value_or(0) > 0)
        QTimer::singleShot(0, this, [this] { estimate(); });
}

// The ending of `name` decides which figure the field writes and whether it is a run or a count,
// and `estimate` finds the tall field by its full name. A renamed field must keep both working.
ui::TextField *QuickEstimatePanel::figureField(
    const char *name, const QString &label, std::optional<double> value)
{
    auto *field = new ui::TextField(label, this);
    field->setObjectName(QString::fromLatin1(name));
    field->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    const QByteArray key(name);
    const bool run = !key.endsWith("tall");
    // Feet stay as given until the user types: a run shown rounded is not asked rounded.
    if (value) {
        // With about 3.28084 feet to the metre, 10 feet are 3.048 metres and show as 3.05.
        const double shown = run && _feetPerRunUnit != 1
            ? roundAsWritten(*value / _feetPerRunUnit, kShownRunDecimals)
            : *value;
        field->setText(QLocale(pageTexts(this).languageCode())
                           .toString(shown, 'f', QLocale::FloatingPointShortest));
    }
    // Connected only after the text is set. Otherwise the 3.05 shown for 10 feet would be read
    // back at once and stored as about 10.007 feet. A text that gives no figure clears the stored
    // one. The tall count is never converted.
    connect(field, &ui::TextField::textChanged, this, [this, key, run](const QString &text) {
        std::optional<double> figure = parseTypedAmount(text);
        if (figure && run)
            *figure *= _feetPerRunUnit;
        if (key.endsWith("base"))
            _feet.base = figure;
        else if (key.endsWith("wall"))
            _feet.wall = figure;
        else
            _feet.tall = figure;
    });
    return field;
}

void QuickEstimatePanel::setLineId(const QString &lineId)
{
    if (lineId == _lineId)
        return;
    _lineId = lineId;
    // An estimate already shown stays, and the new line id is used the next time one is asked for.
    if (!_needsPrices)
        return;
    _needsPrices = false;
    refresh();
    QTimer::singleShot(0, this, [this] { estimate(); });
}

QCoro::Task<void> QuickEstimatePanel::estimate(bool retried)
{
    auto *tallField = findChild<ui::TextField *>(u"catalog-quote-quick-tall"_s);
    // An unset count is in range. The test comes before any state changes, so a refused count
    // leaves the previous estimate on show and sends nothing; it also keeps the later conversion
    // to a whole number within bounds.
    const bool tallInRange = !_feet.tall || (*_feet.tall >= 0 && *_feet.tall <= kMostTallCabinets);
    if (tallField)
        tallField->setErrorText(tallInRange
                ? QString()
                : texts::catalogQuoteTallRange(pageTexts(this), kMostTallCabinets));
    if (!tallInRange)
        co_return;
    _loading = true;
    refresh();
    // The panel can be destroyed while the request runs, so `self` is tested after each wait
    // before a member is touched.
    QPointer self(this);
    std::optional<qint64> tall;
    // A typed 2.5 is sent as 3. The rounded count also decides below whether a tall line is
    // expected, so 0.4 is sent as 0 and adds no flag.
    if (_feet.tall)
        tall = qint64(std::round(*_feet.tall));
    // The estimate's lines come in the order of the figures it prices: base, wall, tall.
    QList<bool> runs;
    // A figure that is unset or zero gets no entry, which keeps the flags level with the returned
    // lines: base 10, no wall and 2 tall give true, false.
    if (_feet.base.value_or(0) > 0)
        runs.append(true);
    if (_feet.wall.value_or(0) > 0)
        runs.append(true);
    if (tall.value_or(0) > 0)
        runs.append(false);
    std::exception_ptr failure;
    try {
        auto asking = _catalog->quickEstimate(_feet.base, _lineId, tall, _feet.wall);
        QuickEstimate answer = co_await std::move(asking);
        if (!self)
            co_return;
        _needsPrices = false;
        _estimate = inShopLengths(std::move(answer), runs);
    } catch (...) {
        // Only stored here, because C++ does not allow `co_await` inside a catch handler and the
        // answer to a failure may have to wait for the rates.
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure) {
        const bool needsPrices = estimateNeedsPrices(failure);
        // Without starter rates the notice takes the place of the estimate, and no error message
        // is shown.
        if (needsPrices && !_starterRates) {
            _needsPrices = true;
            _estimate.reset();
        } else if (needsPrices && !retried) {
            // The rates are asked for once. `retried` marks the second pass, so a line that still
            // lacks prices after they were applied ends in the error message instead of asking
            // again.
            const bool applied = co_await _starterRates();
            if (self && applied) {
                // The second pass does its own redraw, so this one returns without running the
                // steps at the end.
                co_await estimate(true);
                co_return;
            }
            if (self)
                SnackBarHelper::showApiError(this, failure);
        } else {
            // Any other failure leaves `_estimate` alone: the last good price stays visible beside
            // the message.
            SnackBarHelper::showApiError(this, failure);
        }
    }
    if (!self)
        co_return;
    _loading = false;
    refresh();
}

// Quantity is divided and unit price multiplied by the same factor, so a line keeps its amount
// apart from rounding: 10 feet at 100.00 become 3.048 metres at 328.08, about 999.99. The totals
// and the boxes are passed on as they came.
QuickEstimate QuickEstimatePanel::inShopLengths(
    QuickEstimate estimate, const QList<bool> &runs) const
{
    if (_feetPerRunUnit == 1)
        return estimate;
    // The shorter list ends the walk, so lines beyond the flags keep their values.
    for (qsizetype i = 0; i < estimate.custom.size() && i < runs.size(); ++i) {
        if (!runs.at(i))
            continue;
        nlohmann::ordered_json line = estimate.custom.at(i).json();
        // Asking with a null default makes a missing key count as "not a number" rather than
        // throw. Such a line is passed on unchanged.
        if (!line.is_object() || !line.value("qty", nlohmann::ordered_json()).is_number()
            || !line.value("unit_price", nlohmann::ordered_json()).is_number())
            continue;
        line["qty"]
            = roundAsWritten(line.at("qty").get<double>() / _feetPerRunUnit, kRunLineDecimals);
        line["unit_price"] = documentfigures::roundedToCents(
            line.at("unit_price").get<double>() * _feetPerRunUnit);
        estimate.custom[i] = OpaqueJson(std::move(line));
    }
    return estimate;
}

void QuickEstimatePanel::refresh()
{
    const AppLocalizations l10n = pageTexts(this);
    // Only the estimate button reacts to loading; an earlier result remains visible and usable
    // meanwhile.
    _estimateButton->setEnabled(!_loading);
    _notice->setVisible(_needsPrices);
    const bool shown = _estimate.has_value();
    _total->setVisible(shown);
    _range->setVisible(shown);
    // `shown` has to be tested first, since `_estimate` may be empty here.
    _boxes->setVisible(shown && !_estimate->boxes.isEmpty());
    _lines->setVisible(shown);
    if (!shown)
        return;
    _total->setText(moneyText(this, _estimate->total));
    _range->setText(texts::catalogQuoteRange(
        l10n, moneyText(this, _estimate->totalLow), moneyText(this, _estimate->totalHigh)));
    // The lines button gets the stronger outline when the boxes button is hidden and it stands
    // alone.
    _lines->setVariant(
        _estimate->boxes.isEmpty() ? ui::Button::Variant::Outlined : ui::Button::Variant::Text);
    _lines->setEnabled(!_estimate->custom.isEmpty());
}

// Pricing that was declined, or a callback never set, leaves the notice as it is. `self` is tested
// again after the wait because the panel may have closed meanwhile.
void QuickEstimatePanel::priceByFootThenEstimate()
{
    runForOwner(this, [self = QPointer(this)]() -> QCoro::Task<> {
        if (!self || !self->_priceByFoot)
            co_return;
        const bool applied = co_await self->_priceByFoot();
        if (self && applied)
            co_await self->estimate();
    });
}
