#include "presentation/common/quickbooks/qb_sync_result_dialog.h"

#include "core/theme/app_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "presentation/common/quickbooks/quickbooks_check_rules.h"
#include "presentation/common/widgets/dialogs/dialog_closed.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/button.h"
#include "ui/dialog.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

#include <algorithm>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

int syncCount(const Json &entry, const char *key)
{
    const auto found = entry.find(key);
    return found != entry.end() && found->is_number() ? found->get<int>() : 0;
}

QStringList syncErrors(const Json &entry)
{
    QStringList errors;
    const auto found = entry.find("errors");
    if (found == entry.end() || !found->is_array())
        return errors;
    for (const Json &error : *found) {
        if (error.is_string())
            errors.append(QString::fromStdString(error.get<std::string>()));
        else if (error.is_object() && error.contains("message") && error["message"].is_string())
            errors.append(QString::fromStdString(error["message"].get<std::string>()));
    }
    return errors;
}

QWidget *outcomeRow(const QbSyncOutcome &outcome, const AppLocalizations &l10n)
{
    const ui::Theme &theme = ui::theme();
    auto *row = new QWidget;
    row->setObjectName(u"qbSyncResult_"_s + outcome.kind);
    auto *column = new QVBoxLayout(row);
    column->setContentsMargins(0, ui::theme().spacing.xs, 0, ui::theme().spacing.xs);
    column->setSpacing(ui::theme().spacing.xxs);
    auto *kind = new QLabel(qbSyncKindLabel(outcome.kind, l10n));
    kind->setTextFormat(Qt::PlainText);
    kind->setFont(theme.font(theme.text.titleSmall));
    column->addWidget(kind);
    auto *counts = new QLabel(qbSyncCountsText(outcome, l10n));
    counts->setObjectName(u"qbSyncResultCounts"_s);
    counts->setFont(theme.font(theme.text.bodyMedium));
    keepMutedText(counts);
    column->addWidget(counts);
    for (const QString &error : outcome.errors) {
        auto *line = new QLabel(error);
        line->setObjectName(u"qbSyncResultError"_s);
        line->setTextFormat(Qt::PlainText);
        line->setWordWrap(true);
        line->setFont(theme.font(theme.text.bodySmall));
        setTextColor(line, theme.colors.error);
        column->addWidget(line);
    }
    return row;
}

} // namespace

QList<QbSyncOutcome> qbSyncOutcomes(const Json &results)
{
    QList<QbSyncOutcome> outcomes;
    if (!results.is_object())
        return outcomes;
    for (const auto &[key, entry] : results.items()) {
        QbSyncOutcome outcome { .kind = QString::fromStdString(key) };
        if (entry.is_object()) {
            outcome.synced = syncCount(entry, "synced");
            outcome.failed = syncCount(entry, "failed");
            outcome.skipped = syncCount(entry, "skipped");
            outcome.errors = syncErrors(entry);
        }
        outcomes.append(outcome);
    }
    return outcomes;
}

bool qbSyncHasFailures(const QList<QbSyncOutcome> &outcomes)
{
    return std::any_of(outcomes.begin(), outcomes.end(),
        [](const QbSyncOutcome &each) { return each.failed > 0 || !each.errors.isEmpty(); });
}

QString qbSyncKindLabel(const QString &kind, const AppLocalizations &l10n)
{
    if (kind == u"quotes")
        return texts::quotes(l10n);
    if (kind == u"orders")
        return texts::orders(l10n);
    if (kind == u"invoices")
        return texts::invoices(l10n);
    if (kind == u"payments")
        return texts::payments(l10n);
    if (kind == u"contracts")
        return texts::contracts(l10n);
    if (kind == u"client" || kind == u"clients" || kind == u"customer")
        return texts::clients(l10n);
    return kind;
}

QString qbSyncCountsText(const QbSyncOutcome &outcome, const AppLocalizations &l10n)
{
    QStringList parts { texts::quickbooksResultSynced(l10n, outcome.synced) };
    if (outcome.failed > 0)
        parts.append(texts::quickbooksResultFailed(l10n, outcome.failed));
    if (outcome.skipped > 0)
        parts.append(texts::quickbooksResultSkipped(l10n, outcome.skipped));
    return parts.join(u" · "_s);
}

QCoro::Task<void> showQbSyncResultDialog(QWidget *context, Json results, QString title)
{
    if (!context)
        co_return;
    const AppLocalizations l10n = pageTexts(context);
    const QList<QbSyncOutcome> outcomes = qbSyncOutcomes(results);
    const bool failures = qbSyncHasFailures(outcomes);
    QPointer<ui::Dialog> dialog = new ui::Dialog(title, context);
    dialog->setObjectName(u"qbSyncResultDialog"_s);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    const QColor mark = qbToneColor(failures ? QbTone::warning : QbTone::success);
    dialog->setIconName(failures ? u"warning"_s : u"check_circle"_s,
        AppColors::accentOn(mark, ui::theme().brightness()));
    dialog->setProperty("warns", failures);
    for (const QbSyncOutcome &outcome : outcomes)
        dialog->contentLayout()->addWidget(outcomeRow(outcome, l10n));
    dialog->addAction(texts::close(l10n), ui::Dialog::ActionRole::Secondary, QDialog::Accepted)
        ->setObjectName(u"qbSyncResultClose"_s);
    dialog->open();
    co_await DialogClosed(dialog);
}
