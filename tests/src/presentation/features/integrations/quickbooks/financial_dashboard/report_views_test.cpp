#include "presentation/features/integrations/quickbooks/financial_dashboard/report_data_view.h"

#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

#include <QLabel>

#include <memory>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace reportviewstest {

namespace {

QString dollars(double amount)
{
    return u"$"_s + QString::number(amount, 'f', 2);
}

TEST(ReportDataView, ANamelessReportIsCalledSoInTheUsersLanguage)
{
    for (const auto &[language, unnamed] : std::initializer_list<std::pair<const char *, QString>> {
             { "en_US", u"Report"_s }, { "pt_BR", u"Relatório"_s }, { "es_ES", u"Informe"_s } }) {
        const std::unique_ptr<QWidget> view(reportDataView(
            Json::object(), AppLocalizations(QLocale(QString::fromLatin1(language))), dollars));
        EXPECT_EQ(view->findChild<QLabel *>(u"reportName"_s)->text(), unnamed) << language;
    }
}

} // namespace

} // namespace reportviewstest
