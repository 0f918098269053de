#pragma once

#include "data/models/quotes/quote.h"
#include "presentation/common/quotes/pdf/quote_pdf_inputs.h"
#include "presentation/common/quotes/quote_share_link_state.h"

#include <QDate>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class AppLocalizations;
struct Order;
struct QuotePdfSettings;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The share state of the order's quote, with what the ready-made message names: the quote's
/// number and the company.
struct OrderShareLinkState : QuoteShareLinkState {
    QString quoteNumber;
    QString companyName;

    /// The order's quote number (else the first 8 characters of the quote's id), its valid-until
    /// day (else 30 days after `today`) and the company's default pricing.
    static OrderShareLinkState initial(
        const Order &order, const QuotePdfSettings &settings, QString companyName, QDate today);

    /// The message that introduces the quote and carries `link`.
    [[nodiscard]] QString message(const AppLocalizations &l10n, const QString &link) const;
};

/// Builds the quote's document with a pricing mode; throws when it cannot.
using OrderQuoteDocumentBuilder
    = std::function<QCoro::Task<QuotePdfBuildResult>(Quote quote, QString pricingMode)>;

/// What one generation is made of.
struct OrderShareRequest {
    QString quoteId;
    QuoteShareLinkType type = QuoteShareLinkType::Approval;
    QString pricingMode;
    QDate validUntil;
};

/// Saves the day on the quote, builds its document and keeps it on the backend, then gives the
/// document's link, or for the approval kind the approval link asked for afterwards. Any step
/// that fails, the build included, throws; so does the page leaving before the build.
QCoro::Task<QString> fetchOrderShareLink(state::Scope &scope, QPointer<QWidget> page,
    OrderShareRequest request, OrderQuoteDocumentBuilder build);
