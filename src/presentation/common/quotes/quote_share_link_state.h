#pragma once

#include <QDate>
#include <QString>

#include <optional>

class AppLocalizations;
struct Quote;
struct QuotePdfSettings;

/// The two links the share dialog makes: the client's approval link, or the link to the PDF.
enum class QuoteShareLinkType { Approval = 0, Pdf = 1 };

/// What a quote's share dialog (on the quote's page or its order's) holds while it is open: the
/// link type shown, each type's link, the pricing mode both links are made with and the day the
/// PDF link stays valid until.
struct QuoteShareLinkState {
    QuoteShareLinkType type = QuoteShareLinkType::Approval;
    std::optional<QString> approvalLink;
    std::optional<QString> pdfLink;
    QString pricingMode;
    QDate validUntil;

    /// The quote's own day, else 30 days after `today`; the company's default pricing when the
    /// quote shows its prices, else the total only.
    static QuoteShareLinkState initial(
        const Quote &quote, const QuotePdfSettings &settings, QDate today);

    [[nodiscard]] const std::optional<QString> &currentLink() const;
    void storeLink(QuoteShareLinkType linkType, const QString &link);
    /// Both links were made with the former mode: a new mode clears them. An empty one, or the
    /// mode already chosen, is no choice.
    void choosePricingMode(const QString &mode);
    /// The approval link does not depend on the day, so only the PDF link is cleared; the day
    /// already chosen changes nothing.
    void chooseValidUntil(QDate day);
};

/// The quote's number, else the first 8 characters of its id.
QString quoteShareReference(const Quote &quote);

/// The ready-made text that introduces the quote and carries the link.
QString composeQuoteShareMessage(const AppLocalizations &l10n, const QString &companyName,
    const Quote &quote, const QString &link);

/// The phrase the generation starts with: picked by the current millisecond (0 to 999).
int firstSharePhraseIndex(int millisecond, int phraseCount);
