#pragma once

#include "data/models/quotes/quote.h"
#include "data/models/quotes/quote_pdf_settings.h"

#include "state/subscription.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class HolderArea;
class QStackedLayout;
class LivePdfPreview;
struct LoadedPreviewQuote;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Dropdown;
}

/// The chooser's text of a quote: "#" and its number (else the first 8 characters of its id),
/// then " — " and its client's name when it has one.
[[nodiscard]] QString quoteChoiceLabel(const Quote &quote);

/// One of the company's real quotes written by the quote builder with the settings being
/// edited, rebuilt 500 ms after they last changed. A quote is drawn at random to start with;
/// the user may choose another.
class RealPdfPreview : public QWidget {
    Q_OBJECT
public:
    RealPdfPreview(state::Scope &scope, QuotePdfSettings settings, QWidget *parent = nullptr);

    /// The form's settings now; an equal record changes nothing.
    void setSettings(const QuotePdfSettings &settings);
    void selectQuote(const QString &id);

    [[nodiscard]] const std::optional<QString> &selectedQuoteId() const { return _selectedQuoteId; }
    /// The document's view, once a quote is chosen.
    [[nodiscard]] LivePdfPreview *document() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void render();
    /// Lays the document's pages out as wide as the view.
    void fitPages();
    QWidget *content(const QList<Quote> &quotes);

    state::Scope &_scope;
    QuotePdfSettings _settings;
    std::optional<QString> _selectedQuoteId;
    // The full quote last read for rendering, shared with the builds that outlive this view.
    std::shared_ptr<LoadedPreviewQuote> _loaded;
    HolderArea *_area;
    // Both go with the content that holds them.
    QPointer<ui::Dropdown> _chooser;
    QPointer<LivePdfPreview> _live;
    state::Subscription _quotes;
};

/// Shows in `stack` the live document of `settings` when `live`, made the first time it is
/// shown; otherwise drops it and shows `other`. Answers whether the live document is shown.
bool switchLivePreview(bool live, RealPdfPreview *&preview, QStackedLayout *stack, QWidget *other,
    state::Scope &scope, const QuotePdfSettings &settings, QWidget *owner);
