// Prints the median and 95th percentile of twenty writes of the purchase order of a
// manufacturer order of 500 boxes, with its page count. Meant for a Release build. Given a path,
// it leaves the document there to be looked at.

#include "core/utils/pdf_fonts.h"
#include "data/models/quotes/fulfillment.h"
#include "presentation/features/orders/fulfillment/purchase_order_pdf.h"

#include "bench_timing.h"

#include <QApplication>
#include <QFile>
#include <QLocale>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int kOrderedBoxes = 500;
constexpr int kRuns = 20;
constexpr double kPurchaseOrderBudgetMs = 500;

// A large order as a shop places it: every box with its SKU, description, hinge and a
// modification or two.
OrderFulfillment fiveHundredBoxes()
{
    OrderFulfillment fulfillment;
    fulfillment.order.id = u"1"_s;
    fulfillment.order.number = u"O-2026-0412"_s;
    fulfillment.order.dealerPo = u"PO 88120"_s;
    fulfillment.order.manufacturerName = u"Oak Works Cabinetry"_s;
    fulfillment.order.projectTitle = u"Harbor View condominiums, building B"_s;
    fulfillment.order.eta = u"2027-04-02"_s;
    fulfillment.order.sentAt = DateTime::parse(u"2027-03-01T14:00:00Z");
    for (int i = 0; i < kOrderedBoxes; ++i) {
        OrderBox box;
        box.box = i;
        box.sku = (i % 3 ? u"W%1"_s : u"B%1"_s).arg(12 + (i % 10) * 3);
        box.description = u"Shaker %1 cabinet, maple, painted white, unit %2"_s
                              .arg(i % 3 ? u"wall"_s : u"base"_s)
                              .arg(i + 1);
        box.qty = 1 + i % 3;
        box.hinge = i % 2 ? u"L"_s : u"R"_s;
        box.mods = i % 4 ? QStringList { u"Glass door"_s }
                         : QStringList { u"Finished end"_s, u"Soft-close hinges"_s };
        fulfillment.boxes.append(box);
    }
    return fulfillment;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const OrderFulfillment fulfillment = fiveHundredBoxes();
    // The faces are loaded once per run, before the first document.
    PdfFonts::shared().loadTheme();
    // A shop with its address and tax line, shipping to the job site.
    const PurchaseOrderParties parties { .buyer = u"Larkspur Cabinets"_s,
        .buyerAddress = { u"1200 Grand Ave"_s, u"Des Moines, IA 50309"_s },
        .taxLine = u"EIN 12-3456789"_s,
        .shipTo = u"48 Walnut St, Ames, IA 50010"_s };
    // In English as the United States writes it, on US Letter.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const PurchaseOrderLook look { .l10n = AppLocalizations(english),
        .day = [english](QDate day) { return english.toString(day, u"MMM d, yyyy"_s); },
        .a4 = false };
    QByteArray written;
    const bench::Figures figures = bench::timed(kRuns, [&](int) {
        written = buildPurchaseOrderPdf(fulfillment, parties, look, QDate(2026, 3, 9));
    });
    bench::report("purchase order of 500 boxes", figures, kPurchaseOrderBudgetMs);
    std::printf("  %lld bytes\n", static_cast<long long>(written.size()));
    if (argc > 1) {
        QFile file(QString::fromLocal8Bit(argv[1]));
        if (file.open(QIODevice::WriteOnly))
            file.write(written);
    }
    return 0;
}
