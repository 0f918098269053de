#pragma once

#include "data/models/text_key_map.h"

#include <nlohmann/json_fwd.hpp>

#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace http {
class Client;
}

class SettingsDatasource;
struct ActivityColorSettings;
struct CalendarSettings;
struct CrmWorkflowSettings;
struct Holiday;
struct InvoiceSettings;
struct JobWorkflowSettings;
struct KanbanFieldStyle;
struct QuotePdfSettings;
struct QuoteWorkflowSettings;
struct ShopSettings;

/// The sections of a company's settings on the backend. Every failure arrives as an
/// `AppException` whose message names the section; a few sections read as their defaults while
/// the company has not saved them yet.
class SettingsRepository {
public:
    using Json = nlohmann::ordered_json;

    explicit SettingsRepository(std::shared_ptr<SettingsDatasource> datasource);
    explicit SettingsRepository(std::shared_ptr<http::Client> client);
    virtual ~SettingsRepository() = default;

    // Reading
    QCoro::Task<ActivityColorSettings> getActivityColorSettings(QString companyId);
    QCoro::Task<TextKeyMap<KanbanFieldStyle>> getKanbanCardStyles(QString companyId);
    QCoro::Task<CalendarSettings> getCalendarSettings(
        QString companyId, std::optional<QString> facilityId = std::nullopt);
    QCoro::Task<JobWorkflowSettings> getJobWorkflowSettings(QString companyId);
    QCoro::Task<ShopSettings> getShopSettings(QString companyId);
    QCoro::Task<QuotePdfSettings> getQuotePdfSettings(QString companyId);
    QCoro::Task<QuoteWorkflowSettings> getQuoteWorkflowSettings(QString companyId);
    QCoro::Task<CrmWorkflowSettings> getCrmWorkflowSettings(QString companyId);
    QCoro::Task<InvoiceSettings> getInvoiceSettings(QString companyId);
    QCoro::Task<Json> getNotificationSettings(QString companyId);
    QCoro::Task<Json> getOnboardingSettings(QString companyId);
    QCoro::Task<Json> getQuoteWidgetSettings(QString companyId);

    // Saving
    QCoro::Task<ActivityColorSettings> updateActivityColorSettings(
        QString companyId, ActivityColorSettings settings);
    QCoro::Task<TextKeyMap<KanbanFieldStyle>> updateKanbanCardStyles(
        QString companyId, TextKeyMap<KanbanFieldStyle> styles);
    /// Sends only the members `changes` names; answers the calendar settings as stored.
    QCoro::Task<CalendarSettings> updateCalendarSettings(
        QString companyId, Json changes, std::optional<QString> facilityId = std::nullopt);
    QCoro::Task<> addHoliday(
        QString companyId, Holiday holiday, std::optional<QString> facilityId = std::nullopt);
    QCoro::Task<> removeHoliday(
        QString companyId, QString date, std::optional<QString> facilityId = std::nullopt);
    /// Sends only the members `changes` names; answers the shop settings as stored.
    QCoro::Task<ShopSettings> updateShopSettings(QString companyId, Json changes);
    QCoro::Task<JobWorkflowSettings> updateJobWorkflowSettings(
        QString companyId, JobWorkflowSettings settings);
    QCoro::Task<QuotePdfSettings> updateQuotePdfSettings(
        QString companyId, QuotePdfSettings settings);
    QCoro::Task<> updateQuoteWorkflowSettings(QString companyId, QuoteWorkflowSettings settings);
    QCoro::Task<> updateCrmWorkflowSettings(QString companyId, CrmWorkflowSettings settings);
    /// Sends only `changes`, the members of the invoice settings that the user changed; gives
    /// the whole record the backend stored.
    QCoro::Task<InvoiceSettings> updateInvoiceSettings(QString companyId, Json changes);
    QCoro::Task<> updateCompanyNotificationDefaults(QString companyId, Json body);
    QCoro::Task<> updatePaymentReceivedNotification(
        QString companyId, bool enabled, QStringList recipients);
    QCoro::Task<Json> updateQuoteWidgetSettings(QString companyId, Json body);
    QCoro::Task<> dismissSetupChecklistItem(QString companyId, QString itemKey);
    QCoro::Task<> dismissSetupChecklist(QString companyId);
    virtual QCoro::Task<> saveFeatureInterests(QString companyId, QStringList interests);

private:
    std::shared_ptr<SettingsDatasource> _datasource;
};
