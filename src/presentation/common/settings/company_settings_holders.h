#pragma once

#include "data/models/billing/invoice_settings.h"
#include "data/models/company/shop_settings.h"
#include "data/models/projects/job_workflow_settings.h"
#include "data/models/quotes/quote_pdf_settings.h"
#include "data/models/quotes/quote_workflow_settings.h"

#include "presentation/common/settings/settings_section_holder.h"

#include "state/state.h"

#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <qcoro/qcorotask.h>

#include <optional>

/// Whether the company is told of every payment received, and whom it tells.
struct PaymentReceivedNotificationConfig {
    bool enabled = false;
    QStringList recipients;

    /// From the company's notification settings object: on only for a boolean true.
    static PaymentReceivedNotificationConfig fromNotificationSettings(
        const nlohmann::ordered_json &settings);
    bool operator==(const PaymentReceivedNotificationConfig &) const = default;
};

// The settings sections of the signed-in user's company; see SettingsSectionHolder.

struct JobWorkflowSection {
    using Value = JobWorkflowSettings;
    static QCoro::Task<Value> load(SettingsRepository &settings, QString companyId);
    /// Shows what was sent.
    static QCoro::Task<Value> store(SettingsRepository &settings, QString companyId, Value value);
};

struct QuotePdfSection {
    using Value = QuotePdfSettings;
    static QCoro::Task<Value> load(SettingsRepository &settings, QString companyId);
    static QCoro::Task<Value> store(SettingsRepository &settings, QString companyId, Value value);
};

struct QuoteWorkflowSection {
    using Value = QuoteWorkflowSettings;
    static QCoro::Task<Value> load(SettingsRepository &settings, QString companyId);
    /// Shows what was sent.
    static QCoro::Task<Value> store(SettingsRepository &settings, QString companyId, Value value);
};

/// Sends only the keys that differ from `before`, and nothing when none does.
struct InvoiceSection {
    using Value = InvoiceSettings;
    static QCoro::Task<Value> load(SettingsRepository &settings, QString companyId);
    static QCoro::Task<Value> store(
        SettingsRepository &settings, QString companyId, Value value, std::optional<Value> before);
};

/// Stores only the payment-received group of the notification settings.
struct PaymentReceivedNotificationSection {
    using Value = PaymentReceivedNotificationConfig;
    static QCoro::Task<Value> load(SettingsRepository &settings, QString companyId);
    /// Shows what was sent.
    static QCoro::Task<Value> store(SettingsRepository &settings, QString companyId, Value value);
};

/// Read only: the shop's settings, or their default while there is no company.
QCoro::Task<ShopSettings> loadShopSettings(state::Ref &ref);

inline const auto jobWorkflowSettingsProvider
    = state::asyncNotifierProvider<SettingsSectionHolder<JobWorkflowSection>>();
inline const auto shopSettingsProvider = state::futureProvider(loadShopSettings);
inline const auto quotePdfSettingsProvider
    = state::asyncNotifierProvider<SettingsSectionHolder<QuotePdfSection>>();
inline const auto quoteWorkflowSettingsProvider
    = state::asyncNotifierProvider<SettingsSectionHolder<QuoteWorkflowSection>>();
using InvoiceSettingsNotifier = SettingsSectionHolder<InvoiceSection>;
inline const auto invoiceSettingsProvider = state::asyncNotifierProvider<InvoiceSettingsNotifier>();
/// Who hears of every payment received, and whether they do.
using PaymentReceivedNotificationNotifier
    = SettingsSectionHolder<PaymentReceivedNotificationSection>;
inline const auto paymentReceivedNotificationProvider
    = state::asyncNotifierProvider<PaymentReceivedNotificationNotifier>();
