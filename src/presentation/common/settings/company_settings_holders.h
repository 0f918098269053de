#pragma once

#include "data/models/billing/invoice_settings.h"
#include "data/models/company/shop_settings.h"
#include "data/models/projects/job_workflow_settings.h"
#include "data/models/quotes/quote_pdf_settings.h"
#include "data/models/quotes/quote_workflow_settings.h"

#include "state/state.h"

#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <qcoro/qcorotask.h>

/// Whether the company is told of every payment received, and whom it tells.
struct PaymentReceivedNotificationConfig {
    bool enabled = false;
    QStringList recipients;

    /// From the company's notification settings object: on only for a boolean true.
    static PaymentReceivedNotificationConfig fromNotificationSettings(
        const nlohmann::ordered_json &settings);
    bool operator==(const PaymentReceivedNotificationConfig &) const = default;
};

// Each holder gives one settings group of the signed-in user's company, or the group's default
// while there is no company; a group the company never saved reads as its default too.

/// Saves guard themselves: a failure becomes the state's error and is not thrown.
class JobWorkflowSettingsNotifier final : public state::AsyncNotifier<JobWorkflowSettings> {
public:
    QCoro::Task<JobWorkflowSettings> build() override;
    QCoro::Task<void> save(JobWorkflowSettings settings);
};

class QuotePdfSettingsNotifier final : public state::AsyncNotifier<QuotePdfSettings> {
public:
    QCoro::Task<QuotePdfSettings> build() override;
    /// Guarded: the state becomes the stored settings or the failure.
    QCoro::Task<void> save(QuotePdfSettings settings);
};

/// A failed save puts the previous state back and throws the failure on.
class InvoiceSettingsNotifier final : public state::AsyncNotifier<InvoiceSettings> {
public:
    QCoro::Task<InvoiceSettings> build() override;
    QCoro::Task<void> save(InvoiceSettings settings);
};

/// A failed save puts the previous state back and throws the failure on.
class PaymentReceivedNotificationNotifier final
    : public state::AsyncNotifier<PaymentReceivedNotificationConfig> {
public:
    QCoro::Task<PaymentReceivedNotificationConfig> build() override;
    QCoro::Task<void> save(bool enabled, QStringList recipients);
};

QCoro::Task<ShopSettings> loadShopSettings(state::Ref &ref);
QCoro::Task<QuoteWorkflowSettings> loadQuoteWorkflowSettings(state::Ref &ref);

inline const auto jobWorkflowSettingsProvider
    = state::asyncNotifierProvider<JobWorkflowSettingsNotifier>();
inline const auto shopSettingsProvider = state::futureProvider(loadShopSettings);
inline const auto quotePdfSettingsProvider
    = state::asyncNotifierProvider<QuotePdfSettingsNotifier>();
inline const auto quoteWorkflowSettingsProvider = state::futureProvider(loadQuoteWorkflowSettings);
inline const auto invoiceSettingsProvider = state::asyncNotifierProvider<InvoiceSettingsNotifier>();
inline const auto paymentReceivedNotificationProvider
    = state::asyncNotifierProvider<PaymentReceivedNotificationNotifier>();

/// The settings operations that hold no value of their own.
class SettingsNotifier final : public state::Notifier<bool> {
public:
    bool build() override { return true; }
    /// Stores the quote approval workflow and has it read again; a failure reaches the caller.
    QCoro::Task<void> saveQuoteWorkflowSettings(QuoteWorkflowSettings settings);
};

inline const auto settingsProvider = state::notifierProvider<SettingsNotifier>();
