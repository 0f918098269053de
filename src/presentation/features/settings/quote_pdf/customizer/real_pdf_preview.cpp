/*
 * Shows a real quote as a PDF written with the settings being edited, and lets the user choose the
 * quote. The watched list of quotes drives render(), which settles the selection and has content()
 * build the chooser and the live document. Changed settings reach that document through
 * inputsChanged() and a new choice through rebuildNow(); either way its callback reads the
 * selection and settings the widget holds at that moment. The quote read last is kept in a shared
 * record, so a change of settings alone needs no second read.
 */
#include "presentation/features/settings/quote_pdf/customizer/real_pdf_preview.h"

#include "core/providers/shared_state_providers.h"
#include "core/utils/provider_future.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/media/pdf_page_view.h"
#include "presentation/common/quotes/pdf/live_pdf_preview.h"
#include "presentation/common/quotes/pdf/quote_pdf_generator.h"
#include "presentation/common/quotes/quote_lookups_provider.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/dropdown.h"
#include "ui/theme.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRandomGenerator>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// The quote last read and the id it was asked for. The widget and its running tasks share it, so a
// task can still fill it after the widget is gone.
struct LoadedPreviewQuote {
    QString id;
    std::optional<Quote> quote;
};

namespace {

constexpr auto kSettingsPause = 500ms;
constexpr qsizetype kQuoteIdShownLength = 8;
// Room the document's view keeps around its pages and for its scroll bar.
constexpr int kPagesRoom = 40;

// Reads the chosen quote once per choice, then writes it with the edited settings.
QCoro::Task<std::optional<QByteArray>> writeQuoteDocument(state::Scope *scope,
    AppLocalizations l10n, QString quoteId, QuotePdfSettings settings,
    std::shared_ptr<LoadedPreviewQuote> loaded)
{
    // The second test matters for a fresh record: its id is empty and would match an empty
    // `quoteId` although nothing was read.
    if (loaded->id != quoteId || !loaded->quote) {
        auto reading = readProviderFuture(*scope, quoteDetailProvider(quoteId));
        Quote quote = co_await std::move(reading);
        // Set only after the read succeeded, so a failed one leaves the earlier pair intact and is
        // tried again next time. Nothing waits between here and the copy below, so overlapping
        // tasks cannot mix one's id with another's quote.
        loaded->id = quoteId;
        loaded->quote = std::move(quote);
    }
    QuotePdfOptions options;
    options.showQuantities = settings.showQuantities;
    options.showSignature = settings.showSignature;
    // Moves the settings away, so the two switches above have to be copied first.
    options.settingsOverride = std::move(settings);
    options.refreshSettings = false;
    // A copy, because the generator takes the quote over and the kept one serves the next write.
    Quote quote = *loaded->quote;
    auto writing = generateQuotePdf(
        *scope, std::move(l10n), u"detailed"_s, std::move(quote), std::move(options));
    const QuotePdfBuildResult built = co_await std::move(writing);
    co_return built.bytes;
}

} // namespace

QString quoteChoiceLabel(const Quote &quote)
{
    // Number 1042 gives "#1042"; without a number the first 8 characters of the id stand in. A
    // client's name, if there is one, follows after a dash.
    QString label = quote.number && !quote.number->isEmpty() ? u"#"_s + *quote.number
                                                             : quote.id.left(kQuoteIdShownLength);
    if (quote.project && quote.project->client && !quote.project->client->name.isEmpty())
        label += u" — "_s + quote.project->client->name;
    return label;
}

RealPdfPreview::RealPdfPreview(state::Scope &scope, QuotePdfSettings settings, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _settings(std::move(settings))
    , _loaded(std::make_shared<LoadedPreviewQuote>())
    , _area(new HolderArea(u"realPdfPreview"_s))
{
    setObjectName(u"realPdfPreview"_s);
    const AppLocalizations l10n = pageTexts(parent);
    _area->setEmpty(
        EmptyStateOptions { .icon = u"description"_s, .title = texts::noQuotesYet(l10n) });
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(_area);
    _quotes = state::watch(
        _scope, quotesListProvider(QuotesListKey {}), this, [this](const auto &) { render(); });
}

void RealPdfPreview::setSettings(const QuotePdfSettings &settings)
{
    if (settings == _settings)
        return;
    // Stored even when no document exists yet, as the one built later reads it from here.
    _settings = settings;
    if (_live)
        _live->inputsChanged();
}

void RealPdfPreview::selectQuote(const QString &id)
{
    if (_selectedQuoteId == id)
        return;
    // Set before the chooser moves: the chooser's signal calls this method again with the same id,
    // and the test above then ends that call.
    _selectedQuoteId = id;
    if (_chooser) {
        const int index = _chooser->comboBox()->findData(id);
        if (index != _chooser->currentIndex())
            _chooser->setCurrentIndex(index);
    }
    if (_live)
        _live->rebuildNow();
}

void RealPdfPreview::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitPages();
}

// Looks the page view up on each call and does nothing while there is none. The height is left
// unbounded so that the width decides: 640 gives pages 600 wide, and a width below 41 still gives
// 1.
void RealPdfPreview::fitPages()
{
    auto *pages = _live ? _live->findChild<PdfPageView *>(u"realPdfPages"_s) : nullptr;
    if (pages)
        pages->fitPagesInto(QSize(std::max(_live->width() - kPagesRoom, 1), QWIDGETSIZE_MAX));
}

LivePdfPreview *RealPdfPreview::document() const
{
    return _live.data();
}

void RealPdfPreview::render()
{
    const auto quotes = _scope.read(quotesListProvider(QuotesListKey {}));
    const auto retry = [this] { _scope.invalidate(quotesListProvider(QuotesListKey {})); };
    // The selection is settled only on a finished list, so a reload or an error does not change
    // the chosen quote.
    if (quotes.hasValue() && !quotes.hasError() && !quotes.isLoading()) {
        const QList<Quote> &list = quotes.value();
        const bool chosenListed = _selectedQuoteId
            && std::ranges::any_of(
                list, [this](const Quote &quote) { return quote.id == *_selectedQuoteId; });
        if (!list.isEmpty() && !chosenListed) {
            // bounded(n) draws from 0 to n - 1, which needs the list not to be empty. The choice
            // is set directly instead of through selectQuote(), as content() builds the chooser
            // and document from it.
            const qsizetype drawn = QRandomGenerator::global()->bounded(int(list.size()));
            _selectedQuoteId = list.at(drawn).id;
        }
    }
    _area->show<QList<Quote>>(
        quotes, retry, [](const QList<Quote> &list) { return list.isEmpty(); },
        [this](const QList<Quote> &list) { return content(list); });
}

QWidget *RealPdfPreview::content(const QList<Quote> &quotes)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *header = new QHBoxLayout;
    header->setContentsMargins(
        theme.spacing.lg, theme.spacing.lg, theme.spacing.lg, theme.spacing.lg);
    header->setSpacing(theme.spacing.sm);
    auto *label = new QLabel(texts::quote(l10n) + u":"_s);
    label->setFont(theme.font(theme.text.labelLarge));
    keepTextColor(label, [] { return ui::theme().colors.onSurface; });
    header->addWidget(label);
    _chooser = new ui::Dropdown;
    _chooser->setObjectName(u"realPdfQuoteChooser"_s);
    for (const Quote &quote : quotes)
        _chooser->addItem(quoteChoiceLabel(quote), quote.id);
    _chooser->setCurrentIndex(
        _selectedQuoteId ? _chooser->comboBox()->findData(*_selectedQuoteId) : -1);
    // Connected only after the items and the index are set, so filling the chooser does not count
    // as a choice by the user.
    connect(_chooser, &ui::Dropdown::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            selectQuote(_chooser->comboBox()->itemData(index).toString());
    });
    header->addWidget(_chooser, 1);
    column->addLayout(header);
    state::Scope *scope = &_scope;
    _live = new LivePdfPreview(
        _scope.read(appClockProvider),
        [this, scope] {
            // Runs at each writing, not once: it passes the current selection and settings by
            // value, so an edit during a run affects the next document and not this one.
            return writeQuoteDocument(
                scope, pageTexts(this), _selectedQuoteId.value_or(QString()), _settings, _loaded);
        },
        u"realPdfPages"_s, [this](const std::optional<QByteArray> &) { fitPages(); },
        kSettingsPause);
    column->addWidget(_live, 1);
    return box;
}

// Builds the preview on first entering live mode and drops it on leaving, with its selection and
// the quote it read. The caller's pointer is changed through the reference; the answer tells
// whether the live view is shown.
bool switchLivePreview(bool live, RealPdfPreview *&preview, QStackedLayout *stack, QWidget *other,
    state::Scope &scope, const QuotePdfSettings &settings, QWidget *owner)
{
    if (live) {
        if (!preview) {
            preview = new RealPdfPreview(scope, settings, owner);
            stack->addWidget(preview);
        }
        // Changes nothing for a preview just built with these settings; an existing one gets the
        // edits this way.
        preview->setSettings(settings);
        stack->setCurrentWidget(preview);
        return true;
    }
    if (preview) {
        // Taken out at once, because deleteLater() acts only when control is back in the event
        // loop.
        stack->removeWidget(preview);
        preview->deleteLater();
        // Cleared now, so that a quick return to live mode builds a new preview instead of using
        // the one about to be deleted.
        preview = nullptr;
    }
    stack->setCurrentWidget(other);
    return false;
}
