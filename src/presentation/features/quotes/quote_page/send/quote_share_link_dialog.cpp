/*
 * Redraws the share dialog from one state: a user's choice or an arriving link changes the state
 * first and then calls render(), which refreshes the fixed widgets and rebuilds the link box and
 * the buttons. generate() starts the phrases, locks the inputs and waits for the link; success and
 * failure both unlock the inputs and draw again. Copying, opening and mailing read the link from
 * the state at the moment of the click. The coroutine at the end gathers the settings before the
 * dialog exists and sees to its deletion once it is closed.
 */
#include "presentation/features/quotes/quote_page/send/quote_share_link_dialog.h"

#include "core/errors/error_messages.h"
#include "core/providers/platform_providers.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/debug_log.h"
#include "core/utils/provider_future.h"
#include "core/utils/time/date_format_context.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/contracts_projects_quote_page.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/order_screens_quote_link.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/quotes/pdf/quote_pdf_export.h"
#include "presentation/common/quotes/share_link_actions.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/settings/company_settings_holders.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/widgets/clipboard_helper.h"
#include "presentation/common/widgets/cross_fade_switcher.h"
#include "presentation/common/widgets/dialogs/dialog_closed.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/features/quotes/quote_page/quote_rounded_box.h"
#include "presentation/features/quotes/quote_page/send/quote_delivery.h"
#include "presentation/features/quotes/quote_page/send/quote_pricing_field.h"

#include "plugins/names.h"
#include "plugins/registry.h"
#include "plugins/url_launcher.h"
#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/buttons/segmented_button.h"
#include "ui/pickers/date_picker.h"
#include "ui/theme.h"

#include <QDateTime>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

#include <qcoro/qcorotask.h>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The last day the picker offers is today plus this many; the first is today.
constexpr int kShareLatestDays = 1825;
// Must stay longer than the fade below: 1500 - 400 leaves a phrase about 1100 ms at rest before
// the next one comes.
constexpr auto kSharePhraseTick = 1500ms;
constexpr auto kSharePhraseFade = 400ms;
constexpr char16_t kZeroWidthSpace = 0x200B;
constexpr int kShareLinkLines = 3;

/// The colour of the phrase at `index`: five colours in turn.
QColor sharePhraseColor(int index)
{
    const ui::ColorScheme &colors = ui::theme().colors;
    // A theme without a tertiary colour falls back to the secondary one, so the cycle keeps its
    // five entries.
    const QList<QColor> cycle { colors.primary, QColor(fixedcolors::kGreen600),
        QColor(fixedcolors::kOrange700),
        colors.tertiary.isValid() ? colors.tertiary : colors.secondary,
        QColor(fixedcolors::kAmber700) };
    // Index 7 gives 7 % 5 = 2, the orange. The index must not be negative, since at() needs a
    // valid position.
    return cycle.at(index % cycle.size());
}

/// The link with a break allowed between any two characters, so that it wraps within the box.
QString breakableLink(const QString &link)
{
    // Word wrap finds few places to break a link, which has no spaces. The separators stand
    // between characters and not at the ends, so `abc` becomes five characters. The result is for
    // display; the copy button takes the link from the state.
    QString shown;
    for (const QChar character : link) {
        if (!shown.isEmpty())
            shown.append(QChar(kZeroWidthSpace));
        shown.append(character);
    }
    return shown;
}

} // namespace

// `_state` is built from `_setup` and the scope, which works because both are declared before it:
// members are initialised in the order of their declaration.
QuoteShareLinkDialog::QuoteShareLinkDialog(
    state::Scope &scope, QWidget *page, QuoteShareSetup setup)
    : ui::Dialog(texts::shareQuoteTitle(pageTexts(page)), page->window())
    , _scope(scope)
    , _page(page)
    , _setup(std::move(setup))
    , _state(QuoteShareLinkState::initial(_setup.quote, _setup.settings, userToday(scope)))
    , _phraseTimer(new QTimer(this))
{
    setObjectName(u"quoteShareLinkDialog"_s);
    setIconName(u"share"_s, ui::theme().colors.primary);
    _phrases = texts::generatingLinkPhrases(pageTexts(page));
    _phraseTimer->setInterval(kSharePhraseTick);
    connect(_phraseTimer, &QTimer::timeout, this, &QuoteShareLinkDialog::showNextPhrase);
    QVBoxLayout *column = contentLayout();
    column->setSpacing(ui::theme().spacing.md);
    column->addWidget(typeChoice());
    _description = new QLabel;
    _description->setObjectName(u"quoteShareDescription"_s);
    _description->setWordWrap(true);
    keepMutedText(_description);
    column->addWidget(_description);
    column->addWidget(validUntilRow());
    column->addWidget(pricingField());
    _linkBox = new QuoteRoundedBox([] {
        return QuoteRoundedBox::Look { ui::theme().colors.surfaceContainerHighest, {} };
    });
    _linkBox->setObjectName(u"quoteShareLinkBox"_s);
    _linkBoxLayout = new QVBoxLayout(_linkBox);
    _linkBoxLayout->setContentsMargins(ui::theme().spacing.md, ui::theme().spacing.md,
        ui::theme().spacing.md, ui::theme().spacing.md);
    column->addWidget(_linkBox);
    _actionsLayout = new QVBoxLayout;
    column->addLayout(_actionsLayout);
    // Comes last, because render() uses the widgets and layouts made above without testing them
    // for null.
    render();
}

QWidget *QuoteShareLinkDialog::typeChoice()
{
    const AppLocalizations l10n = pageTexts(_page);
    _type = new ui::SegmentedButton;
    _type->setObjectName(u"quoteShareLinkType"_s);
    // The order of the two segments fixes the indexes used below and in render(): 0 is the
    // approval link, 1 the document.
    _type->addSegment(texts::shareApprovalLink(l10n), u"check_circle"_s);
    _type->addSegment(texts::sharePdfLink(l10n), u"picture_as_pdf"_s);
    connect(_type, &ui::SegmentedButton::selectionChanged, this, [this](const QSet<int> &chosen) {
        // An empty selection names no type, so the last chosen one stays in force.
        if (chosen.isEmpty())
            return;
        _state.type = chosen.contains(1) ? QuoteShareLinkType::Pdf : QuoteShareLinkType::Approval;
        render();
    });
    return _type;
}

QWidget *QuoteShareLinkDialog::validUntilRow()
{
    const AppLocalizations l10n = pageTexts(_page);
    _validUntilRow = new QWidget;
    auto *column = new QVBoxLayout(_validUntilRow);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    auto *label = new QLabel(texts::validUntil(l10n));
    label->setFont(ui::theme().font(ui::theme().text.bodyMedium.withWeight(600)));
    column->addWidget(label);
    _validUntil = new ui::Button({}, ui::Button::Variant::Outlined);
    _validUntil->setObjectName(u"quoteShareValidUntil"_s);
    _validUntil->setIconName(u"calendar_today"_s);
    connect(_validUntil, &ui::Button::clicked, this, &QuoteShareLinkDialog::pickValidUntil);
    column->addWidget(_validUntil);
    return _validUntilRow;
}

QWidget *QuoteShareLinkDialog::pricingField()
{
    const AppLocalizations l10n = pageTexts(_page);
    // The field starts from the company's default mode; from then on render() sets it from the
    // state.
    _pricing = quotePricingField(l10n, _setup.settings.defaultPricingMode);
    _pricing->setObjectName(u"quoteSharePricing"_s);
    _pricing->setOnChanged([this](const QVariant &value) {
        _state.choosePricingMode(value.toString());
        render();
    });
    return _pricing;
}

// Has to follow each change to `_state` or `_loading`, since nothing else brings the widgets up to
// date. The inputs are locked while a link is being made, so what they show stays what the request
// was made from.
void QuoteShareLinkDialog::render()
{
    const AppLocalizations l10n = pageTexts(_page);
    const bool pdf = _state.type == QuoteShareLinkType::Pdf;
    _type->setSelected({ pdf ? 1 : 0 });
    _type->setEnabled(!_loading);
    _description->setText(
        pdf ? texts::sharePdfLinkDescription(l10n) : texts::shareApprovalLinkDescription(l10n));
    // The day is shown for the document alone, though generate() puts it into the request for both
    // types.
    _validUntilRow->setVisible(pdf);
    _validUntil->setText(DateFormatContext::fromLocale({ l10n.languageCode(), l10n.countryCode() })
                             .formatDate(QDateTime(_state.validUntil, QTime(0, 0))));
    _validUntil->setEnabled(!_loading);
    _pricing->setValue(_state.pricingMode);
    _pricing->setEnabled(!_loading);
    renderLinkBox();
    renderActions();
    fitSurface();
}

// Queued, so that it runs when control is back in the event loop. The dialog may be hidden or gone
// by then, which is why both are tested at that moment and not here.
void QuoteShareLinkDialog::fitSurface()
{
    // Once the new rows are laid out.
    QMetaObject::invokeMethod(
        this,
        [self = QPointer(this)] {
            if (self && self->isVisible())
                self->placeSurface();
        },
        Qt::QueuedConnection);
}

// Builds the box anew for one of three cases: while loading, the phrase and the spinner, even if
// an earlier link exists; with a link, its text and the copy button; with neither, an empty row in
// a hidden box.
void QuoteShareLinkDialog::renderLinkBox()
{
    deleteLayoutItems(_linkBoxLayout);
    const std::optional<QString> &link = _state.currentLink();
    _linkBox->setVisible(_loading || link);
    auto *content = new QWidget;
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    _linkBoxLayout->addWidget(content);
    // The box may already be on screen, and a child added to a visible parent does not appear at
    // once by itself.
    content->show();
    if (_loading) {
        // Kept in a guarded pointer, which turns null when a later rebuild destroys the switcher;
        // showNextPhrase() relies on that.
        _phrase = new CrossFadeSwitcher(kSharePhraseFade);
        _phrase->setObjectName(u"quoteSharePhrases"_s);
        _phrase->setCurrent(phraseLabel());
        row->addWidget(_phrase, 1);
        row->addWidget(new AppLoader(20));
    } else if (link) {
        auto *text = new QLabel(breakableLink(*link));
        text->setObjectName(u"quoteShareLinkText"_s);
        text->setWordWrap(true);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        // The style has to be applied before the metrics are read, or the height below could be
        // reckoned from another font.
        text->ensurePolished();
        // With a line spacing of 16 pixels this gives 3 * 16 + 2 = 50.
        text->setMaximumHeight(kShareLinkLines * text->fontMetrics().lineSpacing() + 2);
        keepTextColor(text, [] { return readableAccent(ui::theme().colors.primary); });
        row->addWidget(text, 1);
        auto *copy = new ui::IconButton(u"content_copy"_s);
        copy->setObjectName(u"quoteShareCopyLink"_s);
        copy->setToolTip(texts::copyLink(pageTexts(_page)));
        connect(copy, &ui::IconButton::clicked, this, &QuoteShareLinkDialog::copyLink);
        row->addWidget(copy);
    }
}

QLabel *QuoteShareLinkDialog::phraseLabel() const
{
    // A new label each time, because the switcher fades from the old one to the new. The test for
    // an empty list also prevents a remainder by zero.
    auto *phrase
        = new QLabel(_phrases.isEmpty() ? QString() : _phrases.at(_phraseIndex % _phrases.size()));
    phrase->setObjectName(u"quoteSharePhrase"_s);
    phrase->setWordWrap(true);
    QFont font = ui::theme().font(ui::theme().text.bodySmall.withWeight(500));
    font.setItalic(true);
    phrase->setFont(font);
    // Colours and phrases wrap separately: with seven phrases, index 5 shows the sixth phrase in
    // the first colour again.
    keepAccentText(phrase, sharePhraseColor(_phraseIndex));
    return phrase;
}

void QuoteShareLinkDialog::showNextPhrase()
{
    // Wraps to the start: with seven phrases, 6 is followed by (6 + 1) % 7 = 0. The index moves on
    // even when there is no switcher to draw into.
    _phraseIndex = _phrases.isEmpty() ? 0 : (_phraseIndex + 1) % _phrases.size();
    if (!_phrase || !isVisible())
        return;
    _phrase->setCurrent(phraseLabel());
    // The new phrase may wrap to a different number of lines than the last.
    fitSurface();
}

// The row of buttons is given the link's presence and the loading flag when it is made, so it is
// replaced on each render rather than updated.
void QuoteShareLinkDialog::renderActions()
{
    deleteLayoutItems(_actionsLayout);
    ShareLinkActionHandlers handlers;
    handlers.onClose = [this] {
        // Stopped before closing, so that no further tick works on a dialog the user has left.
        stopPhrases();
        reject();
    };
    handlers.onGenerate = [this] { generate(); };
    handlers.onOpen = [this] { openLink(); };
    handlers.onCopy = [this] { copyMessage(); };
    handlers.onShare = [this] { shareLink(); };
    auto *actions = new ShareLinkActions(
        pageTexts(_page), _state.currentLink().has_value(), _loading, handlers);
    _actionsLayout->addWidget(actions);
    actions->show();
}

void QuoteShareLinkDialog::pickValidUntil()
{
    const AppLocalizations l10n = pageTexts(_page);
    const QDate today = userToday(_scope);
    // A stored day that has passed lies outside the range set below, so the later of the two is
    // taken: a day three days ago opens the picker on today.
    ui::DatePicker picker({ texts::validUntil(l10n), texts::confirm(l10n), texts::cancel(l10n) },
        std::max(_state.validUntil, today), this);
    picker.setRange(today, today.addDays(kShareLatestDays));
    const QPointer<QuoteShareLinkDialog> self(this);
    // exec() runs an event loop of its own, so the dialog's existence is tested before its state
    // is written. A cancelled picker leaves the day as it was.
    if (picker.exec() != QDialog::Accepted || !self)
        return;
    _state.chooseValidUntil(picker.selectedDate());
    render();
}

void QuoteShareLinkDialog::startPhrases()
{
    // The clock's milliseconds, 0 to 999, and the number of phrases decide which one the wait
    // opens with.
    _phraseIndex = firstSharePhraseIndex(QTime::currentTime().msec(), int(_phrases.size()));
    _phraseTimer->start();
}

void QuoteShareLinkDialog::stopPhrases()
{
    _phraseTimer->stop();
}

// The phrases start before render(), which draws the first one from the index set there; the flag
// is set before it too, or the link box would not show the loading row.
void QuoteShareLinkDialog::generate()
{
    startPhrases();
    _loading = true;
    render();
    // Copies taken at the click, so the running request does not depend on later changes to the
    // state.
    const QuoteShareRequest request { _setup.quote, _setup.settings, _state.pricingMode,
        _state.validUntil };
    // Travels with the request to its answer, so that the link is stored under the type it was
    // asked for.
    const QuoteShareLinkType type = _state.type;
    state::Scope *scope = &_scope;
    const QPointer<QWidget> page = _page;
    const QPointer self(this);
    runAction<QString>(
        this,
        [scope, page, request, type]() -> QCoro::Task<QString> {
            co_return co_await fetchQuoteShareLink(*scope, page, request, type);
        },
        [self, type](QString link) {
            self->stopPhrases();
            self->_state.storeLink(type, link);
            // Cleared before render(), which would otherwise draw the loading row and the locked
            // inputs again.
            self->_loading = false;
            self->render();
        },
        [self](const std::exception_ptr &) {
            self->stopPhrases();
            // No link is stored here, so whatever link the state held before the attempt is shown
            // again.
            self->_loading = false;
            self->render();
        });
}

void QuoteShareLinkDialog::copyLink()
{
    if (const std::optional<QString> &link = _state.currentLink()) {
        const AppLocalizations l10n = pageTexts(_page);
        ClipboardHelper::copy(this, l10n, *link, { .message = texts::linkCopied(l10n) });
    }
}

void QuoteShareLinkDialog::copyMessage()
{
    // The message is composed at the click from the current link; without one nothing is copied.
    if (const std::optional<QString> &link = _state.currentLink()) {
        const AppLocalizations l10n = pageTexts(_page);
        ClipboardHelper::copy(this, l10n,
            composeQuoteShareMessage(l10n, _setup.companyName, _setup.quote, *link),
            { .message = texts::messageCopied(l10n) });
    }
}

void QuoteShareLinkDialog::openLink()
{
    const std::optional<QString> &link = _state.currentLink();
    const plugins::Registry *registry = _scope.read(pluginRegistryProvider);
    // Without a link, a plugin registry or a launcher in it, the click does nothing.
    if (!link || !registry)
        return;
    if (auto *launcher = registry->get<plugins::UrlLauncher>(plugins::names::kUrlLauncher))
        launcher->launch(QUrl(*link));
}

void QuoteShareLinkDialog::shareLink()
{
    // The desktop's way to pass a message on: a new e-mail holding it.
    const std::optional<QString> &link = _state.currentLink();
    const plugins::Registry *registry = _scope.read(pluginRegistryProvider);
    if (!link || !registry)
        return;
    const AppLocalizations l10n = pageTexts(_page);
    QUrlQuery query;
    query.addQueryItem(u"subject"_s, texts::shareQuoteTitle(l10n));
    query.addQueryItem(
        u"body"_s, composeQuoteShareMessage(l10n, _setup.companyName, _setup.quote, *link));
    // The address part stays empty, giving `mailto:?subject=...&body=...`, so the user fills in
    // the recipient in the mail program.
    QUrl mail(u"mailto:"_s);
    mail.setQuery(query);
    if (auto *launcher = registry->get<plugins::UrlLauncher>(plugins::names::kUrlLauncher))
        launcher->launch(mail);
}

QCoro::Task<void> showQuoteShareLinkDialog(QWidget *page, state::Scope &scope, Quote quote)
{
    const QPointer<QWidget> alive(page);
    const std::optional<AuthCompany> company = scope.read(signedInCompanyProvider);
    // With no company signed in the name is empty, and the dialog opens all the same.
    const QString companyName = company ? company->name : QString();
    const QuotePdfSettings settings
        = co_await sendingLook(scope, co_await readSendingPdfSettings(scope, true));
    // The page can go while the settings are read, and the dialog's constructor needs its window
    // and its texts.
    if (!alive)
        co_return;
    QPointer<QuoteShareLinkDialog> dialog
        = new QuoteShareLinkDialog(scope, page, { std::move(quote), settings, companyName });
    dialog->open();
    auto closing = DialogClosed(dialog.data());
    co_await std::move(closing);
    // The guarded pointer tells whether the dialog was already destroyed during the wait;
    // otherwise it is deleted from the event loop, after its own handlers have returned.
    if (dialog)
        dialog->deleteLater();
}
