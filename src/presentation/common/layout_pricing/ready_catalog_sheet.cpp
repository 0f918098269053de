/*
 * Lets the user pick a priced manufacturer line from the library in a bottom sheet. ask() builds
 * the content and the sheet, starts load() and waits for the sheet to close. load() switches a
 * stack of pages between the loader, the list and an error with a retry, and showLibrary() fills
 * the list. A click on a row emits picked, which ask() stores before it accepts the sheet, so the
 * answer is in place when the wait ends.
 */
#include "presentation/common/layout_pricing/ready_catalog_sheet.h"

#include "core/errors/error_messages.h"
#include "core/tasks/run_for_owner.h"
#include "features/layout/drawing/hex_color.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/layout_sheets_reports.h"
#include "presentation/common/layout_pricing/layout_pricing_holder.h"
#include "presentation/common/layout_pricing/line_swatch.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"
#include "presentation/common/widgets/dialogs/dialog_closed.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/error_state.h"

#include "ui/bottom_sheet.h"
#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Share of the window's height that the sheet's content may take: in a window 1000 high it stops
// at 800 and the list scrolls.
constexpr qreal kReadyShare = 0.8;
constexpr int kReadySwatch = 28;

// What the library holds that a drawing can move to: lines with at least one price.
QList<ReadyLineChoice> pricedLines(const QList<LibraryManufacturer> &library)
{
    QList<ReadyLineChoice> offered;
    for (const LibraryManufacturer &maker : library) {
        for (const LibraryLine &line : maker.lines) {
            // One priced item is enough for a line to be offered; a line with none is left out.
            if (line.pricedItemsCount > 0)
                offered.append({ maker.id, line });
        }
    }
    return offered;
}

QString coverage(const AppLocalizations &l10n, const LibraryLine &line)
{
    // With 40 of 40 items priced the line reads as fully priced, with 12 of 40 it gets the two
    // counts. The check on itemsCount keeps a line with 0 of 0 from passing as complete.
    if (line.pricedItemsCount >= line.itemsCount && line.itemsCount > 0)
        return texts::catPricesIncluded(l10n);
    return texts::catPriceCoverage(l10n, line.pricedItemsCount, line.itemsCount);
}

} // namespace

ReadyCatalogSheet::ReadyCatalogSheet(
    std::shared_ptr<LayoutPricingHolder> catalog, bool forQuote, QWidget *parent)
    : QWidget(parent)
    , _catalog(std::move(catalog))
    , _forQuote(forQuote)
    , _states(new QStackedWidget(this))
    , _list(new QWidget)
    , _rows(new QVBoxLayout(_list))
{
    setObjectName(u"readyCatalogSheet"_s);
    // The order of the pages matters: load() and showLibrary() address the loader as index 0 and
    // the list as index 1, and whatever follows them is treated as an old error page.
    _states->addWidget(new AppLoader(40, QString(), _states));
    auto *scroll = new QScrollArea(_states);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(_list);
    _states->addWidget(scroll);
    _rows->setSpacing(ui::theme().spacing.sm);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(_states);
}

QCoro::Task<std::optional<ReadyLineChoice>> ReadyCatalogSheet::ask(
    QWidget *context, std::shared_ptr<LayoutPricingHolder> catalog, bool forQuote)
{
    auto *content = new ReadyCatalogSheet(std::move(catalog), forQuote);
    content->setMaximumHeight(int(context->window()->height() * kReadyShare));
    ui::BottomSheet *sheet = AppBottomSheet::build(context, content, 0, false);
    // The answer is shared between this coroutine and the connection below, so it does not depend
    // on the sheet's lifetime. It stays empty when the sheet closes without a pick.
    auto chosen = std::make_shared<std::optional<ReadyLineChoice>>();
    QPointer guard(sheet);
    connect(
        content, &ReadyCatalogSheet::picked, sheet, [chosen, guard](const ReadyLineChoice &pick) {
            *chosen = pick;
            if (guard)
                guard->accept();
        });
    // The fetch runs beside the sheet rather than before it, so the sheet opens at once with the
    // loader showing.
    runForOwner(content, [content = QPointer(content)]() -> QCoro::Task<> {
        if (content)
            co_await content->load();
    });
    sheet->open();
    co_await DialogClosed(sheet);
    co_return *chosen;
}

QCoro::Task<void> ReadyCatalogSheet::load()
{
    // The sheet may be closed and destroyed during the fetch, so after the wait no member may be
    // touched until this pointer has been checked.
    QPointer self(this);
    // On a retry this puts the loader in place of the error page.
    _states->setCurrentIndex(0);
    QList<LibraryManufacturer> library;
    try {
        auto fetching = _catalog->getLibrary();
        library = co_await std::move(fetching);
    } catch (...) {
        // The exception is taken here, while it is still being handled, because the error page
        // needs it both for its message and as the failure itself.
        const std::exception_ptr failure = std::current_exception();
        if (!self)
            co_return;
        auto *error = new ErrorState(
            { .message = friendlyErrorMessage(failure),
                .onRetry =
                    [this] {
                        // The retry starts a new load() owned by this widget. The error page that
                        // was clicked stays in the stack, hidden, and is not deleted while its own
                        // callback runs.
                        runForOwner(this, [self = QPointer(this)]() -> QCoro::Task<> {
                            if (self)
                                co_await self->load();
                        });
                    },
                .compact = true,
                .failure = failure },
            _states);
        error->setObjectName(u"readyCatalogError"_s);
        // Drops the pages of earlier failures, so repeated retries do not pile them up. The new
        // page is not in the stack yet and is therefore spared.
        while (_states->count() > 2)
            delete _states->widget(2);
        _states->addWidget(error);
        _states->setCurrentWidget(error);
        co_return;
    }
    if (!self)
        co_return;
    showLibrary(library);
}

void ReadyCatalogSheet::showLibrary(const QList<LibraryManufacturer> &library)
{
    // The rows are built from nothing on each call, so a second load does not add to the rows of
    // the first.
    deleteLayoutItems(_rows);
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *title = new QLabel(texts::readyCatalogTitle(l10n), _list);
    title->setObjectName(u"readyCatalogTitle"_s);
    title->setFont(theme.font(theme.text.titleLarge));
    _rows->addWidget(title);
    const QList<ReadyLineChoice> offered = pricedLines(library);
    auto *intro = new QLabel(_list);
    intro->setObjectName(u"readyCatalogIntro"_s);
    intro->setWordWrap(true);
    intro->setText(offered.isEmpty()
            ? texts::readyCatalogEmpty(l10n)
            : (_forQuote ? texts::readyCatalogIntroQuote(l10n) : texts::readyCatalogIntro(l10n)));
    keepMutedText(intro);
    _rows->addWidget(intro);
    for (const ReadyLineChoice &choice : offered) {
        // Each choice took its manufacturer id from this same library, so the search finds an
        // entry and can be dereferenced without a check.
        const auto maker = std::ranges::find_if(
            library, [&](const LibraryManufacturer &entry) { return entry.id == choice.first; });
        QStringList parts { maker->name };
        // The door style is optional in the subtitle; the manufacturer's name and the price
        // coverage are present for each row.
        if (choice.second.doorStyle && !choice.second.doorStyle->isEmpty())
            parts.append(*choice.second.doorStyle);
        parts.append(coverage(l10n, choice.second));
        auto *row = new QWidget(_list);
        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins({});
        rowLayout->addWidget(lineSwatch(choice.second.swatchHex, kReadySwatch, row));
        auto *tile = new ui::ListTile(choice.second.name, {}, row);
        tile->setObjectName(u"ready-catalog-"_s + choice.second.id);
        tile->setSubtitle(parts.join(u" · "_s));
        tile->setTrailingIcon(u"chevron_right"_s);
        // The choice is captured by value because the list it comes from ends with this method,
        // long before a click.
        connect(tile, &QAbstractButton::clicked, this, [this, choice] { emit picked(choice); });
        rowLayout->addWidget(tile, 1);
        _rows->addWidget(row);
    }
    _rows->addStretch();
    _states->setCurrentIndex(1);
}
