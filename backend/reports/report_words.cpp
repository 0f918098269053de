#include "backend/reports/report_words.h"

namespace backend {

namespace {

const ReportWords kReportEnglish { "Paid", "Partially paid", "Overdue", "Sent", "Measure",
    "Manufacturer order", "Layout", "Installation", "Billing", "Repair", "Delivery", "Appointment",
    "Measurement", "Inspection", "Removal", "Pickup", "Estimate" };

const ReportWords kReportPortuguese { "Pago", "Parcialmente pago", "Vencido", "Enviado", "Medição",
    "Pedido ao fabricante", "Projeto", "Instalação", "Cobrança", "Reparo", "Entrega", "Compromisso",
    "Medida", "Inspeção", "Remoção", "Retirada", "Orçamento" };

const ReportWords kReportSpanish { "Pagado", "Pagado en parte", "Vencido", "Enviado", "Medición",
    "Pedido al fabricante", "Diseño", "Instalación", "Facturación", "Reparación", "Entrega", "Cita",
    "Medida", "Inspección", "Retiro", "Recogida", "Presupuesto" };

} // namespace

const ReportWords &reportWordsFor(const std::string &locale)
{
    if (locale.starts_with("pt"))
        return kReportPortuguese;
    if (locale.starts_with("es"))
        return kReportSpanish;
    return kReportEnglish;
}

std::string monthLabel(int year, int month, bool withYear, const QLocale &language)
{
    QString name = language.standaloneMonthName(month, QLocale::ShortFormat);
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    if (name.endsWith(u'.'))
        name.chop(1);
    return (withYear ? name + u' ' + QString::number(year) : name).toStdString();
}

} // namespace backend
