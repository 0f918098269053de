#pragma once

#include "data/models/quotes/quote.h"
#include "presentation/common/quotes/pdf/quote_pdf_inputs.h"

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

/// The links the order's share dialog makes of its quote.
enum class OrderShareLinkKind { Approval = 0, Pdf = 1 };

/// What the share dialog holds while open: the kind shown, each kind's link, the pricing and
/// validity they are made with, and what the ready-made message names.
struct OrderShareLinkState {
    OrderShareLinkKind kind = OrderShareLinkKind::Approval;
    std::optional<QString> approvalLink;
    std::optional<QString> pdfLink;
    QString quoteNumber;
    QDate validUntil;
    QString pricingMode;
    QString companyName;

    /// The order's quote number (else the first 8 characters of the quote's id), its valid-until
    /// day (else 30 days after `today`) and the company's default pricing.
    static OrderShareLinkState initial(
        const Order &order, const QuotePdfSettings &settings, QString companyName, QDate today);

    [[nodiscard]] const std::optional<QString> &currentLink() const;
    void storeLink(OrderShareLinkKind linkKind, const QString &link);
    /// Both links show the former pricing: a new mode clears them.
    void choosePricingMode(const QString &mode);
    /// Only the document carries the day: its link alone is cleared.
    void chooseValidUntil(QDate day);
    /// The message that introduces the quote and carries `link`.
    [[nodiscard]] QString message(const AppLocalizations &l10n, const QString &link) const;
};

/// Builds the quote's document with a pricing mode; throws when it cannot.
using OrderQuoteDocumentBuilder
    = std::function<QCoro::Task<QuotePdfBuildResult>(Quote quote, QString pricingMode)>;

/// What one generation is made of.
struct OrderShareRequest {
    QString quoteId;
    OrderShareLinkKind kind = OrderShareLinkKind::Approval;
    QString pricingMode;
    QDate validUntil;
};

/// Saves the day on the quote, builds its document and keeps it on the backend, then gives the
/// document's link, or for the approval kind the approval link asked for afterwards. Any step
/// that fails, the build included, throws; so does the page leaving before the build.
QCoro::Task<QString> fetchOrderShareLink(state::Scope &scope, QPointer<QWidget> page,
    OrderShareRequest request, OrderQuoteDocumentBuilder build);
