#pragma once

#include "presentation/common/quotes/quote_totals.h"
#include "presentation/features/quotes/quote_page/quote_page_layout.h"

#include "state/subscription.h"

#include <QSet>
#include <QString>
#include <QWidget>

#include <qcoro/qcorofwd.h>

#include <functional>
#include <optional>

class ClockTimer;
class QScrollArea;
class QUrl;
class QStackedLayout;
struct Client;
struct Quote;

namespace ui {
class IconButton;
}

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// How the quote page was opened: the quote, whether it stands inside an embedded dialog, and
/// whether it was opened to accept the quote (it then opens the mark-as-accepted dialog by
/// itself, once per guided accept).
struct QuoteDetailArgs {
    QString id;
    bool embedded = false;
    bool autoAccept = false;
};

/// One quote: its header, client, grouped lines, totals and notes, in one list on narrow
/// bodies and in columns on wide ones, with the page's menu of actions. It reads the quote again
/// every half minute while it is open, as the client may decide on the mailed link meanwhile.
class QuoteDetailScreen : public QWidget {
    Q_OBJECT
public:
    QuoteDetailScreen(state::Scope &scope, QuoteDetailArgs args, QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *titleBar();
    void render();
    /// Builds the page again when its body's width asks for another arrangement of its cards.
    void renderIfArrangementChanged();
    void showBody(QWidget *body);
    void showSendBar(QWidget *bar);
    /// Shows the quote's blocks in a scrolling body.
    void showPageView(const Quote &quote);
    /// Opened to accept a quote that may still be accepted: the mark-as-accepted dialog, after
    /// the first frame, once.
    void autoAcceptOnce(const Quote &quote);
    QWidget *arrangedBlocks(const Quote &quote, QuotePageLayout layout);
    QWidget *headerBlock(const Quote &quote);
    QWidget *unpricedBlock(const Quote &quote);
    QWidget *partyBlock(const Quote &quote);
    QWidget *mapBlock(const Quote &quote);
    QList<QWidget *> relatedBlocks(const Quote &quote);
    QWidget *sendBar(const Quote &quote);
    [[nodiscard]] QuoteMoneyFormat moneyFormat(const Quote &quote) const;
    void openLocation(const QString &location);
    void openOrder(const QString &orderId);
    void launchLink(const QUrl &link);
    /// Offers the ways of writing to the client's address, a mail written here logged against
    /// the quote's project and the client.
    void writeTo(const QString &email, const QString &projectId, const Client &client);
    void sendToClient();
    void submitForApproval();
    void markAccepted();
    void createOrder();
    /// Runs `next` with the quote once it states its payment terms.
    void afterPaymentTerms(std::function<QCoro::Task<void>(Quote)> next);
    QWidget *lineItemsBlock(const Quote &quote);
    QWidget *totalsBlock(const Quote &quote);
    QWidget *exportButton();
    QWidget *notesBlock(const Quote &quote);
    QWidget *paymentTermsBlock(const Quote &quote);
    /// Applies the company's default terms to a draft without terms, once while the page lives,
    /// when the company asks for that.
    void maybeApplyDefaultTerms(const Quote &quote);
    void applyDefaultTerms();
    void editPaymentTerms();
    void setTermsApplying(bool applying);
    QWidget *actionsBlock(const Quote &quote);
    void openMenu();
    void chooseMenuEntry(const QString &value);
    void setShowPriceDetails(bool show);
    void pickValidUntil();
    void pushAndReload(const QString &location, const QVariant &extra, bool onlyWhenTrue);
    void deleteQuote();
    void sendDelete();
    void reload();
    [[nodiscard]] std::optional<Quote> loadedQuote() const;

    state::Scope &_scope;
    QuoteDetailArgs _args;
    QStackedLayout *_stack = nullptr;
    QWidget *_body = nullptr;
    QWidget *_sendBar = nullptr;
    QScrollArea *_scroll = nullptr;
    ui::IconButton *_dashboard = nullptr;
    ui::IconButton *_menu = nullptr;
    std::optional<QuotePageLayout> _layout;
    bool _tabsFit = true;
    bool _renderWhenShown = false;
    bool _termsApplying = false;
    QSet<QString> _termsAttempted;
    ClockTimer *_refresh = nullptr;
    state::Subscription _quote;
    state::Subscription _pricing;
    state::Subscription _moneyShown;
};
