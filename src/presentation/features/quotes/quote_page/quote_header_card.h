#pragma once

#include "presentation/features/quotes/quote_page/activity/quote_follow_up_row.h"

#include "ui/card.h"

#include <QString>

#include <functional>

struct Quote;

/// What the header card needs besides the quote: the company's time zone, whether the page is
/// narrow (under 600 wide), and what its links do.
struct QuoteHeaderOptions {
    QString timeZone;
    bool narrow = false;
    std::function<void()> openProject;
    std::function<void()> pickValidUntil;
    SetQuoteFollowUpsStopped setFollowUpsStopped;
    /// Shown under the QuickBooks mark of a quote that came from QuickBooks alone; the card owns
    /// it.
    QWidget *quickBooksAssociation = nullptr;
};

/// Which quote this is and where it stands: number, name, project, status, validity, currency,
/// when it was sent, whether the client has viewed it, its follow-ups, and who accepted or
/// declined it.
class QuoteHeaderCard : public ui::Card {
    Q_OBJECT
public:
    QuoteHeaderCard(const Quote &quote, QuoteHeaderOptions options, QWidget *parent = nullptr);

private:
    QWidget *identityRow(const Quote &quote);
    QWidget *projectLink(const Quote &quote);
    QWidget *validityRow(const Quote &quote);
    QWidget *sentBox(const Quote &quote);
    QWidget *acceptanceBox(const Quote &quote);

    QuoteHeaderOptions _options;
};
