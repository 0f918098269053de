/*
 * Checks how a purchase order is named and what ends up in its PDF. The naming test calls poLabel
 * and poFileName over a table. The PDF tests start from orderOfBoxes and oakKitchens, change a few
 * fields, pass the result to buildPurchaseOrderPdf and give the bytes to readPdf. That helper
 * writes them to disk and runs qpdf, pdfinfo, pdffonts and pdftotext on them, so the expectations
 * match the output of those programs, and the programs must be there for the tests to pass.
 */
#include "data/models/quotes/fulfillment.h"
#include "presentation/features/orders/fulfillment/purchase_order_names.h"
#include "presentation/features/orders/fulfillment/purchase_order_pdf.h"

#include "support/outside_program.h"
#include "support/render_folder.h"
#include "support/temporary_data_folder.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A missing value and an empty one are different inputs here: with number "57", a missing dealerPo
// gives "PO 57", while an empty one gives "PO ".
struct PoLabelCase {
    std::optional<QString> dealerPo;
    std::optional<QString> number;
    QString label;
    QString format;
    QString fileName;
};

TEST(PurchaseOrderNames, LabelAndFileNameOfEachOrder)
{
    // The label gains a "PO " prefix unless the text already begins with PO or P.O. as a word of
    // its own, in either case: "po-9" stays, "POX 5" becomes "PO POX 5". In the file name a run of
    // other characters becomes one hyphen, so the dot and space in "P.O. 7" give "P-O-7", and a
    // trailing space still leaves its hyphen, as in "PO-.pdf".
    const PoLabelCase cases[] = {
        { u"PO 12"_s, {}, u"PO 12"_s, u"pdf"_s, u"PO-12.pdf"_s },
        { u"P.O. 7"_s, {}, u"P.O. 7"_s, u"pdf"_s, u"P-O-7.pdf"_s },
        { u"po-9"_s, {}, u"po-9"_s, u"csv"_s, u"po-9.csv"_s },
        { {}, u"57"_s, u"PO 57"_s, u"pdf"_s, u"PO-57.pdf"_s },
        { u"POX 5"_s, {}, u"PO POX 5"_s, u"tsv"_s, u"PO-POX-5.tsv"_s },
        { u"P.O. 7/B"_s, u"O-2026-0001"_s, u"P.O. 7/B"_s, u"pdf"_s, u"P-O-7-B.pdf"_s },
        { u"PO-88"_s, {}, u"PO-88"_s, u"pdf"_s, u"PO-88.pdf"_s },
        { u"88"_s, {}, u"PO 88"_s, u"csv"_s, u"PO-88.csv"_s },
        { {}, u"ORD 12"_s, u"PO ORD 12"_s, u"tsv"_s, u"PO-ORD-12.tsv"_s },
        { u"  PO 3  "_s, {}, u"PO 3"_s, u"pdf"_s, u"PO-3.pdf"_s },
        { {}, {}, u"PO "_s, u"pdf"_s, u"PO-.pdf"_s },
        // A dealer PO given empty still stands before the order number.
        { u""_s, u"57"_s, u"PO "_s, u"pdf"_s, u"PO-.pdf"_s },
    };
    for (const PoLabelCase &c : cases) {
        FulfillmentOrder order;
        order.dealerPo = c.dealerPo;
        order.number = c.number;
        // The dash stands for a missing dealer PO, so a failure message tells it apart from an
        // empty one.
        EXPECT_EQ(poLabel(order), c.label) << c.dealerPo.value_or(u"-"_s).toStdString();
        EXPECT_EQ(poFileName(order, c.format), c.fileName) << c.label.toStdString();
    }
}

// What outside readers make of a written purchase order.
struct Reading {
    // qpdf exits with 0 when its check finds neither errors nor warnings, so a run that was never
    // made cannot pass as a good one.
    int checkExit = -1;
    QString info;
    QString fonts;
    QString text;
};

Reading readPdf(const QByteArray &bytes)
{
    // Declared before the runs so that it outlives all four programs, which open the file by its
    // path.
    const testsupport::TemporaryDataFolder folder;
    const QString path = folder.write(u"po.pdf"_s, bytes);
    // The values fill Reading by position. Three of them are strings, so swapping two would still
    // compile and only show as puzzling failures. With -layout, pdftotext keeps a label and its
    // value on one line, which the patterns in FieldsFollowWhatTheOrderHas rely on, and the final
    // "-" sends the text to standard output.
    return { testsupport::runProgram(u"qpdf"_s, { u"--check"_s, path }).exitCode,
        testsupport::runProgram(u"pdfinfo"_s, { path }).out,
        testsupport::runProgram(u"pdffonts"_s, { path }).out,
        testsupport::runProgram(u"pdftotext"_s, { u"-layout"_s, path, u"-"_s }).out };
}

QString infoValue(const QString &info, const QString &key)
{
    // (?m) lets ^ and $ match at each line, so the key must begin its line. "Pages:   4" read with
    // "Pages" gives "4". The key goes into the pattern unescaped and must hold no pattern
    // characters. A key that isn't found gives an empty string, which toInt turns into 0.
    return QRegularExpression(u"(?m)^"_s + key + u":\\s+(.+)$"_s).match(info).captured(1).trimmed();
}

// Fills every field that the tests later reset or look for, but leaves the ETA and the order's own
// name unset, so a case that needs one must set it.
OrderFulfillment orderOfBoxes(int count)
{
    OrderFulfillment fulfillment;
    fulfillment.order.id = u"7"_s;
    fulfillment.order.number = u"O-2026-0007"_s;
    fulfillment.order.dealerPo = u"PO 4471"_s;
    fulfillment.order.manufacturerName = u"Oak Works"_s;
    fulfillment.order.projectTitle = u"Miller kitchen"_s;
    // Half an hour before midnight UTC, so from UTC+1 eastward the local date is already 6 March.
    // The tests pass the day of the order to the builder separately, as a QDate.
    fulfillment.order.sentAt = DateTime::parse(u"2026-03-05T23:30:00Z");
    for (int i = 0; i < count; ++i) {
        OrderBox box;
        box.box = i;
        // Padding to three digits gives SKU001 to SKU150. Without it a search for SKU1 would also
        // succeed on SKU10, and a lost row could go unnoticed.
        box.sku = u"SKU%1"_s.arg(i + 1, 3, 10, QChar(u'0'));
        box.description = u"Base cabinet %1"_s.arg(i + 1);
        box.hinge = i % 2 ? u"L"_s : u"R"_s;
        fulfillment.boxes.append(box);
    }
    return fulfillment;
}

// Days as an English user of the United States writes them ("Mar 5, 2026").
PurchaseOrderLook usLetter()
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // The lambda holds its own copy of the locale because it is called after this function has
    // returned.
    return { .l10n = AppLocalizations(english),
        .day = [english](QDate day) { return english.toString(day, u"MMM d, yyyy"_s); },
        .a4 = false };
}

// Oak Kitchens of 1585 Broadway buys; the boxes go to the Millers' job.
PurchaseOrderParties oakKitchens(std::optional<QString> taxLine = u"EIN 12-3456789"_s)
{
    // The default tax line applies only when the argument is left out. Passing an empty optional,
    // as most rows of FieldCase do, gives parties without a tax line.
    return { .buyer = u"Oak Kitchens"_s,
        .buyerAddress = { u"1585 Broadway, Suite 4"_s, u"New York, NY 10036"_s },
        .taxLine = std::move(taxLine),
        .shipTo = u"12 Elm Street, Cedar Rapids, IA 52401"_s };
}

TEST(PurchaseOrderPdf, AValidLetterDocumentInRobotoWithEveryBox)
{
    // Enough rows to run past one page, which the page count below confirms, so the search for
    // each SKU also covers the page breaks.
    const OrderFulfillment fulfillment = orderOfBoxes(150);
    const QByteArray bytes
        = buildPurchaseOrderPdf(fulfillment, oakKitchens(), usLetter(), QDate(2026, 3, 5));
    const Reading pdf = readPdf(bytes);
    // Its pages as pictures, to be looked at: build/ui-renders/purchase-order-*.png.
    const testsupport::TemporaryDataFolder folder;
    // Nothing is asserted about this run. At 60 dots per inch a Letter page comes out at 510 by
    // 660 pixels.
    testsupport::runProgram(u"pdftoppm"_s,
        { u"-png"_s, u"-r"_s, u"60"_s, folder.write(u"po.pdf"_s, bytes),
            testsupport::renderFolder() + u"/purchase-order"_s });

    EXPECT_EQ(pdf.checkExit, 0);
    // PDF points are 1/72 inch, so 612 x 792 is 8.5 by 11 inches. Only the start is compared
    // because pdfinfo may add the paper's name after the size.
    EXPECT_TRUE(infoValue(pdf.info, u"Page size"_s).startsWith(u"612 x 792 pts"_s))
        << pdf.info.toStdString();
    EXPECT_GT(infoValue(pdf.info, u"Pages"_s).toInt(), 1);
    EXPECT_EQ(infoValue(pdf.info, u"Title"_s), u"PO 4471"_s);
    EXPECT_TRUE(pdf.fonts.contains(u"Roboto"_s)) << pdf.fonts.toStdString();
    // pdffonts prints two heading lines before the fonts, which mid(2, -1) drops. The output ends
    // in a line break, so the split leaves an empty last piece that has to be passed over.
    for (const QString &line : pdf.fonts.split(u'\n').mid(2, -1)) {
        if (!line.trimmed().isEmpty())
            EXPECT_TRUE(line.contains(u" yes "_s)) << "not embedded: " << line.toStdString();
    }
    for (const QString &expected : { u"PURCHASE ORDER"_s, u"PO 4471"_s, u"Oak Kitchens"_s,
             u"1585 Broadway, Suite 4"_s, u"New York, NY 10036"_s, u"EIN 12-3456789"_s,
             u"Oak Works"_s, u"Miller kitchen"_s, u"O-2026-0007"_s, u"Mar 5, 2026"_s, u"Ship to"_s,
             u"12 Elm Street, Cedar Rapids, IA 52401"_s, u"Total: 150 boxes"_s })
        EXPECT_TRUE(pdf.text.contains(expected)) << expected.toStdString();
    for (const OrderBox &box : fulfillment.boxes)
        EXPECT_TRUE(pdf.text.contains(*box.sku)) << box.sku->toStdString();
    // orderOfBoxes sets no ETA, so even the label must be missing. The withEta case covers the
    // opposite.
    EXPECT_FALSE(pdf.text.contains(u"Requested ETA"_s));
}

// One change to the standard order and what it does to the text. Entries in shown are regular
// expressions, so special characters need escaping, while entries in absent are searched for
// literally.
struct FieldCase {
    const char *name;
    std::function<void(OrderFulfillment &, PurchaseOrderParties &)> change;
    std::optional<QString> taxLine;
    QStringList shown; // patterns
    QStringList absent;
};

TEST(PurchaseOrderPdf, FieldsFollowWhatTheOrderHas)
{
    const QDate placed(2026, 3, 5);
    // In the dash patterns only blanks may stand between the hyphen and the line's end, so the
    // dash must be the whole value. In oneBox, \b stops "box" from matching inside "boxes".
    const FieldCase cases[] = {
        { "withEta",
            [](OrderFulfillment &f, PurchaseOrderParties &) { f.order.eta = u"2027-02-14"_s; }, {},
            { u"Requested ETA"_s, u"Feb 14, 2027"_s }, {} },
        { "jobFromTheOrdersName",
            [](OrderFulfillment &f, PurchaseOrderParties &) {
                // The title has to go first, since this case is about the name standing in for it.
                f.order.projectTitle.reset();
                f.order.name = u"Lake house"_s;
            },
            {}, { u"Lake house"_s }, {} },
        { "missingValuesAreDashes",
            [](OrderFulfillment &f, PurchaseOrderParties &) {
                // The order has no name either, so the job has nothing to fall back on and must
                // show a dash.
                f.order.manufacturerName.reset();
                f.order.projectTitle.reset();
            },
            {}, { u"Manufacturer +- *\\n"_s, u"Job +- *\\n"_s }, { u"Oak Works"_s } },
        { "modificationsAndEmptyCells",
            [](OrderFulfillment &f, PurchaseOrderParties &) {
                // The first box shows its modifications joined with "; ". The second loses its
                // SKU, description and hinge, and the document must still be built and pass qpdf's
                // check.
                f.boxes[0].mods = QStringList { u"A"_s, u"B"_s };
                f.boxes[1].sku.reset();
                f.boxes[1].description.reset();
                f.boxes[1].hinge.reset();
            },
            {}, { u"A; B"_s }, { u"SKU002"_s, u"Base cabinet 2"_s } },
        { "taxIdAlone", [](OrderFulfillment &, PurchaseOrderParties &) {}, u"12-3456789"_s,
            { u"12-3456789"_s }, {} },
        { "noWhereToShipIsADash",
            [](OrderFulfillment &, PurchaseOrderParties &p) { p.shipTo.reset(); }, {},
            { u"Ship to +- *\\n"_s }, {} },
        { "oneBox", [](OrderFulfillment &f, PurchaseOrderParties &) { f.boxes.resize(1); }, {},
            { u"Total: 1 box\\b"_s }, { u"boxes"_s } },
    };
    for (const FieldCase &c : cases) {
        // Built anew for each case because change edits both objects in place; sharing them would
        // carry one case's edits into the next.
        OrderFulfillment fulfillment = orderOfBoxes(3);
        PurchaseOrderParties parties = oakKitchens(c.taxLine);
        c.change(fulfillment, parties);
        const Reading pdf
            = readPdf(buildPurchaseOrderPdf(fulfillment, parties, usLetter(), placed));
        EXPECT_EQ(pdf.checkExit, 0) << c.name;
        for (const QString &text : c.shown)
            EXPECT_TRUE(pdf.text.contains(QRegularExpression(text)))
                << c.name << ": " << text.toStdString();
        for (const QString &text : c.absent)
            EXPECT_FALSE(pdf.text.contains(text)) << c.name << ": " << text.toStdString();
    }
}

// The purchase order is written in the user's language and on the company's paper: nothing of
// it stays in English or on Letter for a shop that works in Portuguese or Spanish on A4.
TEST(PurchaseOrderPdf, IsInTheUsersLanguageOnTheCompanysPaper)
{
    const struct {
        QLocale locale;
        QString day;
        QStringList shown;
    } cases[] = {
        { QLocale(QLocale::Portuguese, QLocale::Brazil), u"5 de mar. de 2026"_s,
            { u"PEDIDO DE COMPRA"_s, u"Fabricante"_s, u"Entregar em"_s, u"Nosso pedido nº"_s,
                u"Descrição"_s, u"Dobradiça"_s, u"Total: 3 caixas"_s, u"Pedido pela unidade"_s,
                u"6,71 m"_s, u"Fora deste pedido"_s,
                u"Linha 3: Instalação (serviço, não mercadoria)"_s, u"5 de mar. de 2026"_s } },
        { QLocale(QLocale::Spanish, QLocale::Spain), u"5 mar 2026"_s,
            { u"ORDEN DE COMPRA"_s, u"Enviar a"_s, u"Descripción"_s, u"Bisagra"_s,
                u"Total: 3 cajas"_s, u"Pedido por unidad"_s, u"6,71 m"_s,
                u"Línea 3: Instalação (trabajo, no mercancía)"_s, u"5 mar 2026"_s } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        OrderFulfillment fulfillment = orderOfBoxes(3);
        // 22 linear feet times 0.3048 is 6.7056 m, expected as "6,71 m" with the decimal comma of
        // both locales.
        fulfillment.orderedByUnit = { OrderedByUnit {
            .line = 1, .description = u"Moldura de coroa"_s, .qty = 22, .unit = u"lf"_s } };
        fulfillment.leftOut
            = { LeftOutLine { .line = 2, .description = u"Instalação"_s, .reason = u"work"_s } };
        PurchaseOrderParties parties = oakKitchens();
        parties.metric = true;
        // The callback ignores its date and returns this fixed text, so finding it in the PDF
        // shows that the builder writes days through the callback.
        const QString day = c.day;
        const Reading pdf = readPdf(buildPurchaseOrderPdf(fulfillment, parties,
            { .l10n = AppLocalizations(c.locale), .day = [day](QDate) { return day; }, .a4 = true },
            QDate(2026, 3, 5)));
        EXPECT_EQ(pdf.checkExit, 0);
        EXPECT_TRUE(infoValue(pdf.info, u"Page size"_s).contains(u"(A4)"_s))
            << pdf.info.toStdString();
        // Collapses line breaks and the padding from -layout into single spaces, so a phrase
        // wrapped within its column can still match.
        const QString text = pdf.text.simplified();
        for (const QString &expected : c.shown)
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n"
                                                 << text.toStdString();
        // Samples of the English wording, including the unit and the reason for a left-out line,
        // which would show up if a text bypassed the localizations.
        for (const QString &english : { u"PURCHASE ORDER"_s, u"Ship to"_s, u"Description"_s,
                 u"boxes"_s, u"lin ft"_s, u"Left off"_s, u"work, not goods"_s, u"Mar 5"_s })
            EXPECT_FALSE(text.contains(english)) << english.toStdString();
    }
}

} // namespace
