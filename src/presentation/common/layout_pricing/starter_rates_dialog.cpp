/*
 * Asks for a list rate per run kind and sends the typed rates to price boxes. The constructor
 * builds the fields and starts loadTypical(), whose answer feeds the hints, the link that fills in
 * typical rates and the warnings. apply() checks the input, stops once at suspiciously low rates,
 * then sends them and closes the dialog on success. The methods change the shared state (_typical,
 * _warnings, _warnedFor, _errorText, _saving) and then call refresh(), which derives the visible
 * texts and buttons from it, so a change without that call stays unseen.
 */
#include "presentation/common/layout_pricing/starter_rates_dialog.h"

#include "template_text/qstring_text.h"

#include "core/utils/icu_text.h"
#include "core/utils/numbers/app_currency.h"
#include "core/utils/numbers/typed_amount.h"
#include "features/layout/domain/shop_units.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/layout_editor.h"
#include "l10n/texts/layout_sheets_reports.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/layout_pricing/layout_pricing_holder.h"
#include "presentation/common/layout_pricing/money_text.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/button.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The unit a rate is given per: a metre of run, or a linear foot in the reader's words.
QString perRunLength(bool metric, const AppLocalizations &l10n)
{
    return QLatin1Char('/') + (metric ? u"m"_s : texts::linearFootShort(l10n));
}

QString titleText(const AppLocalizations &l10n)
{
    return layout::ShopUnits::current().metric ? texts::starterRatesActionMetric(l10n)
                                               : texts::starterRatesAction(l10n);
}

QLabel *dialogText(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

} // namespace

StarterRatesDialog::StarterRatesDialog(std::shared_ptr<LayoutPricingHolder> catalog,
    std::optional<QString> lineId, bool beforeQuote, QWidget *parent)
    : ui::Dialog(titleText(pageTexts(parent)), parent)
    , _catalog(std::move(catalog))
    , _lineId(std::move(lineId))
    , _typicalLink(dialogText(u"starter-rates-use-typical"_s, nullptr))
    , _warning(dialogText(u"starter-rates-warning"_s, nullptr))
    , _error(dialogText(u"starterRatesError"_s, nullptr))
    , _skip(nullptr)
    , _apply(nullptr)
{
    setObjectName(u"starterRatesDialog"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const bool metric = layout::ShopUnits::current().metric;
    QVBoxLayout *content = contentLayout();
    if (beforeQuote) {
        auto *notice = dialogText(u"starter-rates-before-quote"_s, this);
        notice->setText(texts::starterRatesBeforeQuote(l10n, noMoneyText(this)));
        content->addWidget(notice);
    }
    auto *intro = dialogText(u"starterRatesIntro"_s, this);
    intro->setFont(ui::theme().font(ui::theme().text.bodySmall));
    // With a line id the rates are for that line alone, and the wording here and in the success
    // message follows.
    if (_lineId)
        intro->setText(metric ? texts::lineRatesIntroMetric(l10n) : texts::lineRatesIntro(l10n));
    else
        intro->setText(
            metric ? texts::starterRatesIntroMetric(l10n) : texts::starterRatesIntro(l10n));
    keepMutedText(intro);
    content->addWidget(intro);
    _typicalLink->setParent(this);
    // Rich text turns the anchor set in refresh() into a real link, and the flags below let both
    // mouse and keyboard activate it.
    _typicalLink->setTextFormat(Qt::RichText);
    _typicalLink->setTextInteractionFlags(
        Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    _typicalLink->hide();
    content->addWidget(_typicalLink);
    const QString unit = AppCurrency::fromCode(layout::ShopUnits::current().currencyCode).symbol()
        + perRunLength(metric, l10n);
    for (const QString &kind : kRateKinds) {
        auto *field = new ui::TextField(texts::starterRateField(l10n, kind, unit), this);
        field->setObjectName(u"starter-rate-"_s + kind);
        field->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        // Once a warning shows, its amounts and the label of the apply button depend on the typed
        // text, so each change has to redraw them. Before that, typing changes nothing else in the
        // dialog.
        connect(field, &ui::TextField::textChanged, this, [this] {
            if (!_warnings.isEmpty())
                refresh();
        });
        _fields.insert(kind, field);
        content->addWidget(field);
    }
    _warning->setParent(this);
    setTextColor(_warning, ui::theme().colors.error);
    content->addWidget(_warning);
    _error->setParent(this);
    setTextColor(_error, ui::theme().colors.error);
    content->addWidget(_error);

    _skip = addAction(beforeQuote ? texts::starterRatesSkip(l10n) : texts::cancel(l10n),
        ActionRole::Secondary, QDialog::Rejected);
    _skip->setObjectName(u"starter-rates-skip"_s);
    _apply = addAction(texts::starterRatesApply(l10n), ActionRole::Primary);
    _apply->setObjectName(u"starter-rates-apply"_s);
    // The click starts apply(), which calls accept() itself after the rates were sent, so a failed
    // check or request leaves the dialog open.
    connect(_apply, &ui::Button::clicked, this, [this] { apply(); });
    connect(_typicalLink, &QLabel::linkActivated, this, [this] {
        // While a request runs the link must not overwrite the fields, whose rates are already on
        // their way.
        if (!_saving)
            useTypical();
    });
    _fields.value(u"base"_s)->setFocus();
    refresh();
    // Typical rates are handled per linear foot, so a shop that prices per metre does not fetch
    // them. _typical then stays empty, and with it the hints, the link and the low-rate warnings.
    if (!metric)
        loadTypical();
}

QCoro::Task<bool> StarterRatesDialog::ask(QWidget *context,
    std::shared_ptr<LayoutPricingHolder> catalog, std::optional<QString> lineId, bool beforeQuote)
{
    auto *dialog
        = new StarterRatesDialog(std::move(catalog), std::move(lineId), beforeQuote, context);
    auto answering = answerOf<bool>(dialog, finishedAccepted);
    co_return co_await std::move(answering);
}

RunRates StarterRatesDialog::currentRates() const
{
    // Text that cannot be parsed gives an empty rate, just like a blank field. That is why apply()
    // calls readable() first, which tells the two apart.
    const auto read
        = [this](const QString &kind) { return parseTypedAmount(_fields.value(kind)->text()); };
    // The order has to match the fields of RunRates: base, wall, tall.
    return { read(u"base"_s), read(u"wall"_s), read(u"tall"_s) };
}

QString StarterRatesDialog::money(double amount, std::optional<int> decimals) const
{
    const AppLocalizations l10n = pageTexts(this);
    return icutext::formatCurrency(
        icutext::languageTag({ l10n.languageCode(), l10n.countryCode() }),
        layout::ShopUnits::current().currencyCode, amount, decimals);
}

QCoro::Task<void> StarterRatesDialog::loadTypical()
{
    // The user may close the dialog during the fetch, so the pointer is checked before the answer
    // is stored.
    QPointer self(this);
    std::optional<TypicalRates> typical;
    try {
        auto fetching = _catalog->typicalStarterRates();
        typical = co_await std::move(fetching);
    } catch (...) {
        // Without typical rates the dialog simply offers no hints.
        co_return;
    }
    if (!self)
        co_return;
    _typical = std::move(typical);
    // Hints and link appear at this point, possibly after the user has begun to type; the typed
    // text is left as it is.
    refresh();
}

bool StarterRatesDialog::readable()
{
    const AppLocalizations l10n = pageTexts(this);
    bool all = true;
    for (const QString &kind : kRateKinds) {
        ui::TextField *field = _fields.value(kind);
        // A blank field is fine, since one rate is enough; only text that does not parse counts as
        // bad. The loop goes on after a bad field, so each one gets its own message and corrected
        // ones lose theirs.
        const bool bad = !field->text().trimmed().isEmpty() && !parseTypedAmount(field->text());
        field->setErrorText(bad ? texts::catInvalidNumber(l10n) : QString());
        all = all && !bad;
    }
    return all;
}

QCoro::Task<void> StarterRatesDialog::apply()
{
    // The first check stops a second request while one is running.
    if (_saving || !readable())
        co_return;
    const AppLocalizations l10n = pageTexts(this);
    const RunRates rates = currentRates();
    if (rates.isEmpty()) {
        _errorText = texts::starterRatesNeedOne(l10n);
        refresh();
        co_return;
    }
    const QStringList low = starterRateWarnings(rates, _typical);
    // A low rate stops the first attempt only. With a typical base rate of 500, typing 50 warns
    // because it is under 100; applying again with the same rates sends them. Changing 50 to 60
    // makes the rates differ from _warnedFor, so the warning comes again.
    if (!low.isEmpty() && _warnedFor != rates) {
        _warnings = low;
        _warnedFor = rates;
        _errorText.reset();
        refresh();
        co_return;
    }
    // Set before refresh() and before the wait, so both buttons are disabled for as long as the
    // request runs.
    _saving = true;
    _errorText.reset();
    refresh();
    QPointer self(this);
    // Told over the page: the dialog stays open with the typed rates for another try.
    auto pricing = awaitAction(
        parentWidget(), _catalog->priceStarterByRun(rates.base, _lineId, rates.tall, rates.wall));
    const std::optional<qint64> priced = co_await std::move(pricing);
    if (!self)
        co_return;
    // No count means the pricing failed. The buttons are released and the typed rates kept;
    // _warnedFor is kept too, so sending the same low rates again does not warn a second time.
    if (!priced) {
        _saving = false;
        refresh();
        co_return;
    }
    // The message goes to the parent widget, as the dialog itself closes on the next step.
    SnackBarHelper::showSuccess(parentWidget(),
        _lineId ? texts::lineRatesDone(l10n, *priced) : texts::starterRatesDone(l10n, *priced));
    accept();
}

void StarterRatesDialog::useTypical()
{
    for (const QString &kind : kRateKinds) {
        // Kinds without a typical rate keep what was typed. Fifteen significant digits write a
        // number such as 187.5 back as "187.5", without binary rounding noise.
        if (const std::optional<double> value = typicalValue(_typical, kind))
            _fields.value(kind)->setText(QString::number(*value, 'g', 15));
    }
    _errorText.reset();
    refresh();
}

QString StarterRatesDialog::warningText() const
{
    const AppLocalizations l10n = pageTexts(this);
    const RunRates rates = currentRates();
    QStringList lines;
    // The kinds come from the last warning, while the amounts are read from the fields now, so the
    // text follows the typing. A base rate of 50 is quoted as 50 and, for three feet, as 150.
    for (const QString &kind : _warnings) {
        const double rate = rates.of(kind).value_or(0);
        const double usual = typicalValue(_typical, kind).value_or(0);
        lines.append(texts::starterRatesLow(l10n, texts::starterRateKind(l10n, kind),
            money(rate) + perRunLength(false, l10n), money(rate * 3),
            money(usual) + perRunLength(false, l10n)));
    }
    return lines.join(u'\n');
}

void StarterRatesDialog::refresh()
{
    const AppLocalizations l10n = pageTexts(this);
    const std::optional<double> lines = typicalValue(_typical, u"lines"_s);
    // The link names a count of lines, so it needs a positive whole number: 12 shows it, while 0,
    // 12.5 or a missing value hides it.
    const bool offerTypical = lines && *lines > 0 && *lines == std::floor(*lines);
    _typicalLink->setVisible(offerTypical);
    // The label is shown as rich text, so the translated words are escaped before they go inside
    // the anchor.
    if (offerTypical)
        _typicalLink->setText(u"<a href=\"typical\" style=\"color:%1\">%2</a>"_s.arg(
            ui::theme().colors.primary.name(),
            templatetext::escapedHtml(texts::starterRatesUseTypical(l10n, qint64(*lines)))));
    for (const QString &kind : kRateKinds) {
        const std::optional<double> usual = typicalValue(_typical, kind);
        ui::TextField *field = _fields.value(kind);
        // Typical rates are rounded to whole currency units here, and an empty text removes the
        // hint.
        field->setHelperText(
            usual ? texts::starterRatesTypical(l10n, money(*usual, 0)) : QString());
        // The dialog's column must not squeeze a field below its label, text and helper.
        field->setMinimumHeight(field->sizeHint().height());
    }
    _warning->setVisible(!_warnings.isEmpty());
    _warning->setText(warningText());
    _error->setVisible(_errorText.has_value());
    _error->setText(_errorText.value_or(QString()));
    // The button offers to apply anyway just while the fields still hold the rates that were
    // warned about, the same comparison that lets apply() pass. Any edit that changes a rate
    // brings back the plain label.
    const bool anyway = !_warnings.isEmpty() && _warnedFor == currentRates();
    _apply->setText(anyway ? texts::starterRatesApplyAnyway(l10n) : texts::starterRatesApply(l10n));
    _apply->setEnabled(!_saving);
    _skip->setEnabled(!_saving);
    // Hints, warnings and errors change the height of the content, so an open dialog is placed
    // again. The constructor also calls refresh(), before there is anything on screen to place.
    if (isVisible())
        placeSurface();
}
