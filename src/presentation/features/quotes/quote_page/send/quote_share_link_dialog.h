#pragma once

#include "presentation/common/quotes/quote_share_link_state.h"
#include "presentation/features/quotes/quote_page/send/quote_share_link_requests.h"

#include "ui/dialog.h"

#include <qcoro/qcorofwd.h>

class AppDropdownField;
class CrossFadeSwitcher;
class QLabel;
class QTimer;
class QVBoxLayout;
class QWidget;
namespace ui {
class Button;
class SegmentedButton;
} // namespace ui

/// What the share dialog is opened with.
struct QuoteShareSetup {
    Quote quote;
    QuotePdfSettings settings;
    QString companyName;
};

/// Makes the client's approval link or the link to the quote's document, for the chosen
/// pricing and (for the document) validity day, and passes it on: copied, opened, copied with
/// a ready-made message, or shared by e-mail.
class QuoteShareLinkDialog : public ui::Dialog {
    Q_OBJECT
public:
    QuoteShareLinkDialog(state::Scope &scope, QWidget *page, QuoteShareSetup setup);

    [[nodiscard]] const QuoteShareLinkState &linkState() const { return _state; }
    [[nodiscard]] bool isLoading() const { return _loading; }

private:
    QWidget *typeChoice();
    QWidget *validUntilRow();
    QWidget *pricingField();
    void render();
    void renderLinkBox();
    /// The phrase now due, in its colour.
    QLabel *phraseLabel() const;
    void showNextPhrase();
    void renderActions();
    void fitSurface();
    void pickValidUntil();
    void generate();
    void startPhrases();
    void stopPhrases();
    void copyLink();
    void copyMessage();
    void openLink();
    void shareLink();

    state::Scope &_scope;
    QPointer<QWidget> _page;
    QuoteShareSetup _setup;
    QuoteShareLinkState _state;
    bool _loading = false;
    QStringList _phrases;
    int _phraseIndex = 0;
    QTimer *_phraseTimer;
    ui::SegmentedButton *_type = nullptr;
    QLabel *_description = nullptr;
    QWidget *_validUntilRow = nullptr;
    ui::Button *_validUntil = nullptr;
    AppDropdownField *_pricing = nullptr;
    QWidget *_linkBox = nullptr;
    QVBoxLayout *_linkBoxLayout = nullptr;
    QPointer<CrossFadeSwitcher> _phrase;
    QVBoxLayout *_actionsLayout = nullptr;
};

/// The quote page's share action: reads the company's document settings (their defaults when
/// they cannot be read) and shows the dialog until it is closed.
QCoro::Task<void> showQuoteShareLinkDialog(QWidget *page, state::Scope &scope, Quote quote);
