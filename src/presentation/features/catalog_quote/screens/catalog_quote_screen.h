#pragma once

#include "data/models/catalog/catalog.h"
#include "data/models/catalog/catalog_pricing.h"
#include "data/models/projects/kanban_stage.h"
#include "features/layout/domain/quote_draft.h"
#include "presentation/features/catalog_quote/widgets/quick_estimate_panel.h"

#include <QSet>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <exception>
#include <functional>
#include <optional>

class AppDropdownField;
class CatalogDraftSections;
class CatalogTotalsBar;
class QLabel;
class QStackedWidget;
class ClockTimer;
class QVBoxLayout;

namespace state {
class Container;
}

namespace ui {
class Button;
class SegmentedButton;
} // namespace ui

/// What the catalog quote page opens with.
struct CatalogQuoteArgs {
    std::optional<QString> quoteId;
    std::optional<QString> projectId;
    std::optional<QString> lineId;
    /// With `lineId`, the library maker whose line is turned on for the company first.
    std::optional<QString> maker;
    /// Starts on the quick estimate rather than the SKU search.
    bool quick = false;
    QuickFeet quickFeet;
    /// A draft to start from, such as the boxes of a kitchen drawing; none with a quote id.
    std::optional<layout::CatalogQuoteDraft> draft;
};

/// A catalog quote: boxes of one of the company's lines found by SKU, pasted as a list or
/// estimated from feet of cabinets, with labour, extra lines, a discount and tax, priced by the
/// backend after each pause in editing and saved into a new quote of the project or the quote
/// the page was opened for.
class CatalogQuoteScreen : public QWidget {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kRepriceDelay { 400 };

    CatalogQuoteScreen(state::Container &scope, CatalogQuoteArgs args, QWidget *parent = nullptr);

    [[nodiscard]] const layout::CatalogQuoteDraft &draft() const { return _draft; }
    [[nodiscard]] const std::optional<CatalogPricing> &pricing() const { return _pricing; }
    [[nodiscard]] const std::optional<QString> &lineId() const { return _lineId; }
    [[nodiscard]] bool quickMode() const { return _quick; }
    /// Price requests sent since the page opened.
    [[nodiscard]] int priceRequests() const { return _priceRequests; }

    /// Shows the draft at once and prices it after a pause; a burst of edits is priced once.
    void update(layout::CatalogQuoteDraft draft);
    /// Prices the draft now; an answer to an older request is dropped.
    QCoro::Task<void> reprice();
    /// Writes the draft into the quote, made for the project first when there is none.
    QCoro::Task<void> save();

private:
    /// Back to the page that opened this one, else to the quotes.
    void leave();
    QCoro::Task<void> loadLines();
    /// Turns the linked library line on when the company lacks it, then reads the lines.
    QCoro::Task<void> activateLinkedLine();
    /// Opens the catalog's management; on return its lines, rates and prices are read again.
    QCoro::Task<void> manageCatalog();
    /// The catalog input saved with the quote, priced and made the draft again.
    QCoro::Task<void> loadSaved();
    QCoro::Task<void> loadLaborRates();
    QCoro::Task<void> loadClientDiscount();
    QCoro::Task<void> pasteBoxList();
    QCoro::Task<void> editMods(qsizetype index);
    QCoro::Task<bool> priceByFoot(std::optional<QString> lineId);
    /// Moves the draft's boxes of starter lines, and of `from`, onto a ready line the user
    /// picks; undone from the message that says so.
    QCoro::Task<void> useReadyCatalog(QSet<QString> from);
    void chooseLine();
    /// Runs `work` on this page while it is shown.
    void runOwned(std::function<QCoro::Task<>(CatalogQuoteScreen &)> work);
    /// Opens `location` and prices the draft again on return.
    QCoro::Task<void> openThenReprice(QString location);
    void openImport(const QString &lineId);
    /// The starter notice's actions: price by the foot, ready catalog and import, or in the
    /// quick estimate a ready catalog and the catalog's management.
    void showStarterActions();
    /// The unpriced notice's actions, for the line of its first box.
    void showUnpricedActions();
    void showMode();
    void refresh();
    void showTotals();
    void takeEstimateLines(const QList<OpaqueJson> &custom);
    void takeEstimateBoxes(const QuickEstimate &estimate);
    [[nodiscard]] bool mayBeSaved() const;
    [[nodiscard]] bool somethingPriced() const;
    [[nodiscard]] std::optional<CatalogLine> selectedLine() const;

    state::Container &_scope;
    CatalogQuoteArgs _args;
    layout::CatalogQuoteDraft _draft;
    std::optional<CatalogPricing> _pricing;
    std::optional<QList<CatalogLine>> _lines;
    std::exception_ptr _linesError;
    std::optional<QString> _lineId;
    // The line of a saved quote's first box, until the company's lines are known to hold it.
    std::optional<QString> _savedLineId;
    std::optional<double> _clientDiscount;
    /// The quote made for the project by a save whose pricing then failed.
    std::optional<QString> _madeQuoteId;
    /// The stage move that quote's creation made, told once the quote is saved.
    std::optional<KanbanStage> _madeQuoteMove;
    bool _quick = false;
    bool _repricing = false;
    bool _saving = false;
    quint64 _priceTurn = 0;
    int _priceRequests = 0;
    ClockTimer *_debounce;
    QStackedWidget *_body;
    QWidget *_loading;
    QWidget *_failed;
    QWidget *_noLines;
    QWidget *_content;
    ui::SegmentedButton *_mode;
    AppDropdownField *_linePicker;
    QWidget *_starterNotice;
    QWidget *_modeArea;
    QVBoxLayout *_modeLayout;
    QWidget *_unpricedNotice;
    QLabel *_unpriced;
    QWidget *_starterActions;
    QWidget *_unpricedActions;
    CatalogDraftSections *_sections;
    CatalogTotalsBar *_totalsBar;
    QString _shownMode;
};
