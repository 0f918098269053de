#include "presentation/common/audit/audit_log_words.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/json/json_io.h"
#include "data/models/administration/audit_log.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/activity_types_back_office.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/pipeline_contract_dashboard_quickbooks_texts.h"
#include "l10n/texts/pipeline_project_page.h"
#include "l10n/texts/preferences_profile.h"
#include "l10n/texts/project_client_sections.h"

#include "ui/theme.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

AuditEventLook auditEventLook(const AppLocalizations &l10n, const AuditLog &log)
{
    const ui::ColorScheme &colors = ui::theme().colors;
    if (!log.event)
        return { u"edit"_s, colors.primary, log.description.value_or(QString()) };
    const QString &event = *log.event;
    if (event == u"created")
        return { u"add_circle_outline"_s, argb(fixedcolors::kGreen600), texts::created(l10n) };
    if (event == u"updated")
        return { u"edit"_s, colors.primary, texts::updated(l10n) };
    if (event == u"deleted" || event == u"soft_deleted")
        return { u"delete_outline"_s, colors.error, texts::deleted(l10n) };
    return { u"edit"_s, colors.primary, event };
}

QString auditSubjectWord(const AppLocalizations &l10n, const QString &subjectType)
{
    using Word = QString (*)(const AppLocalizations &);
    static const QList<std::pair<QString, Word>> kWords {
        { u"Client"_s, texts::client },
        { u"Project"_s, texts::project },
        { u"Quote"_s, texts::quote },
        { u"Order"_s, texts::order },
        { u"Invoice"_s, texts::invoice },
        { u"Payment"_s, texts::qbRecEntityPayment },
        { u"Contract"_s, texts::contractLabel },
        { u"ClientReview"_s, texts::clientReviewLabel },
        { u"ScheduledActivity"_s, texts::activity },
        { u"CountertopDrawing"_s, texts::elementDrawing },
    };
    for (const auto &[type, word] : kWords) {
        if (type == subjectType)
            return word(l10n);
    }
    return subjectType;
}

QString auditTitle(const AppLocalizations &l10n, const AuditLog &log)
{
    const QString word = auditSubjectWord(l10n, log.subjectType);
    return log.subjectLabel ? word + u' ' + *log.subjectLabel : word;
}

QString auditFieldName(const QString &name)
{
    if (name.isEmpty())
        return name;
    QString spaced = name;
    spaced.replace(u'_', u' ');
    spaced[0] = spaced[0].toUpper();
    return spaced;
}

QString auditValueText(const nlohmann::ordered_json &value)
{
    if (value.is_null() || (value.is_string() && value.get<std::string>().empty()))
        return u"—"_s;
    return jsonio::textForm(value);
}

QString logMomentText(const AppLocalizations &l10n, const QDateTime &moment)
{
    return logMomentText(l10n, moment, QTimeZone::systemTimeZone());
}

QString logMomentText(const AppLocalizations &l10n, const QDateTime &moment, const QTimeZone &zone)
{
    return QLocale(l10n.languageCode()).toString(moment.toTimeZone(zone), u"MMM d, yyyy HH:mm"_s);
}

QString auditByline(const AppLocalizations &l10n, const AuditLog &log, const QTimeZone &zone)
{
    const QString who = log.causerName ? *log.causerName : texts::themeSystem(l10n);
    return texts::activityBy(l10n, who) + u" · "_s
        + logMomentText(l10n, log.createdAt.toQDateTime(), zone);
}

QString auditByline(const AppLocalizations &l10n, const AuditLog &log)
{
    return auditByline(l10n, log, QTimeZone::systemTimeZone());
}
