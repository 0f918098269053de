// The PDF logo uploaded in the customizer, against the backend stand-in: on the sample page when
// the customizer is opened again, in a quote built as it is sent and read back from the link the
// stand-in answers, and in an invoice. Each is left as a picture for people to look at:
// build/ui-renders/pdf-logo-*.png.

#include "customizer_fixture.h"

#include "core/utils/pdf_fonts.h"
#include "data/datasources/quotes/quotes_datasource_provider.h"
#include "l10n/app_localizations.h"
#include "presentation/common/quotes/pdf/quote_pdf_generator.h"
#include "presentation/features/billing/invoice_page/invoice_pdf_document.h"

#include "support/outside_program.h"
#include "support/png_bytes.h"
#include "support/render_folder.h"
#include "support/temporary_data_folder.h"

#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace customizertest {

// A logo one can tell on the page: a wide green band with a white square and a bar.
QByteArray shopLogo()
{
    QImage image(240, 120, QImage::Format_RGB32);
    image.fill(QColor(0x2E, 0x7D, 0x32));
    QPainter painter(&image);
    painter.fillRect(QRect(20, 20, 80, 80), Qt::white);
    painter.fillRect(QRect(120, 50, 100, 20), QColor(0xFF, 0xC1, 0x07));
    painter.end();
    return testsupport::pngBytes(image);
}

// How many pictures the document draws, by pdfimages; its first page left as
// build/ui-renders/<name>.png.
int picturesIn(const QByteArray &pdf, const QString &name)
{
    const testsupport::TemporaryDataFolder folder;
    const QString path = folder.write(name + u".pdf"_s, pdf);
    testsupport::runProgram(u"pdftoppm"_s,
        { u"-r"_s, u"80"_s, u"-png"_s, u"-singlefile"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, path,
            testsupport::renderFolder() + u'/' + name });
    const QStringList lines
        = testsupport::runProgram(u"pdfimages"_s, { u"-list"_s, path }).out.split(u'\n');
    int pictures = 0;
    for (const QString &line : lines.mid(2)) {
        if (line.contains(u" image "_s))
            ++pictures;
    }
    return pictures;
}

QByteArray plainGet(const QString &url)
{
    QNetworkAccessManager network;
    QNetworkReply *reply = network.get(QNetworkRequest(QUrl(url)));
    EXPECT_TRUE(testsupport::waitUntil([reply] { return reply->isFinished(); }));
    const QByteArray body = reply->readAll();
    reply->deleteLater();
    return body;
}

class PdfLogoDocuments : public CustomizerTest { };

TEST_F(PdfLogoDocuments, TheUploadedLogoReachesTheSamplePageAQuoteSentAndAnInvoice)
{
    testsupport::TemporaryDataFolder folder;
    auto chooser = std::make_shared<LogoChooser>();
    const QByteArray logo = shopLogo();
    chooser->path = folder.write(u"oak-logo.png"_s, logo);
    container.overrideWithValue(
        profileImagePickerProvider, std::make_shared<ImagePickerService>(chooser));
    signInToBackend(true);

    QuotePdfCustomizerForm *form = openCustomizer();
    ASSERT_NE(form, nullptr);
    click(u"pdfLogoUpload"_s);
    ASSERT_TRUE(waitUntil([form] { return form->settings().pdfLogoUrl.has_value(); }));
    click(u"saveButton"_s);
    ASSERT_TRUE(waitUntil([this] { return storedPdfSettings()["pdf_logo_url"].is_string(); }))
        << storedPdfSettings().dump();

    // Opened again, the sample page fetches the stored logo with the session.
    leave();
    form = openCustomizer();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(waitUntil([form] { return form->sampleData().logoBytes.has_value(); }));
    EXPECT_EQ(*form->sampleData().logoBytes, logo);
    render(u"pdf-logo-customizer"_s);
    leave();

    const auto post = [this](const QString &path, const Json &body) {
        return testsupport::awaitTask(container.read(apiClientProvider)->post(path, body))
            .data["data"];
    };
    const std::string client = post(
        u"/clients"_s, Json { { "name", "Maria Souza" }, { "email", "maria@example.com" } })["id"]
                                   .dump();
    const Json project = post(
        u"/projects"_s, Json { { "title", "Oak kitchen" }, { "client_id", Json::parse(client) } });
    const Json made = post(u"/quotes"_s,
        Json { { "project_id", project["id"] }, { "status", "draft" },
            { "line_items",
                Json::array({ Json { { "type", "product" }, { "name", "Shaker base B24" },
                                  { "qty", 2 }, { "unit_price", 389.5 }, { "total", 779 } },
                    Json { { "type", "product" }, { "name", "Shaker base B24" }, { "qty", 1 },
                        { "unit_price", 389.5 }, { "total", 389.5 } } }) } });
    const QString quoteId = QString::fromStdString(made["id"].dump()).remove(u'"');
    const Quote quote = Quote::fromJson(made);

    // The quote as it is sent: the company's settings read afresh, the document shared through
    // the stand-in and read back from its link.
    QuotePdfOptions sending;
    const QuotePdfBuildResult built = testsupport::awaitTask(
        generateQuotePdf(container, AppLocalizations(u"en"_s), u"detailed"_s, quote, sending));
    const QString link = testsupport::awaitTask(
        container.read(quotesDataSourceProvider)
            ->shareQuotePdf(quoteId,
                QuotePdfShare { built.fileName, built.bytes, u"detailed"_s, std::nullopt }));
    const QByteArray sent = plainGet(link);
    ASSERT_TRUE(sent.startsWith("%PDF")) << link.toStdString();
    EXPECT_EQ(picturesIn(sent, u"pdf-logo-quote-sent"_s), 1);

    const Json invoice = post(u"/invoices"_s,
        Json { { "status", "draft" }, { "currency", "USD" }, { "client_id", Json::parse(client) },
            { "project_id", project["id"] }, { "issue_date", "2027-01-03" },
            { "due_date", "2027-02-02" },
            { "line_items",
                Json::array({ Json { { "description", "Shaker base B24" }, { "quantity", 3 },
                    { "unit_price", 389.5 } } }) } });
    const QuotePdfBuildResult billed = testsupport::awaitTask(buildInvoicePdf(container,
        AppLocalizations(u"en"_s), QString::fromStdString(invoice["id"].dump()).remove(u'"'),
        { .pricingMode = u"detailed"_s }));
    EXPECT_EQ(picturesIn(billed.bytes, u"pdf-logo-invoice"_s), 1);
}

} // namespace customizertest
