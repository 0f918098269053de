// The settings pages a Brazilian shop met in English, opened in Portuguese at a wide and a narrow
// window and saved as pictures for people to look at (build/ui-renders/pt-BR-*.png): the
// outgoing server's fields and the e-mail look's preview, the PDF settings' sample page, the tax
// rates with their hint, the client form with its tax exemption, and the print template editor
// with its sample page. No text on them is one of the English words they used to show.

#include "settings_screen_fixture.h"

#include "presentation/features/settings/quote_pdf/sample/sample_pdf_page.h"
#include "presentation/features/settings/quote_pdf/sample/sample_text.h"

#include "ui/text_field.h"

#include <QAbstractButton>
#include <QDialog>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace pagesinportuguesetest {

using settingstest::Json;
using testsupport::waitUntil;

// The English texts these pages showed in Portuguese, whole words of them.
const QStringList kEnglish { u"SMTP host"_s, u"Port"_s, u"Security"_s, u"Username"_s, u"Password"_s,
    u"From email"_s, u"From name"_s, u"Hello"_s, u"Your quote"_s, u"Bill To"_s, u"Description"_s,
    u"Qty"_s, u"Unit Price"_s, u"Notes"_s, u"Terms & Conditions"_s, u"Salesperson"_s, u"Project"_s,
    u"Kitchen"_s, u"Installation"_s, u"QUOTE"_s, u"Valid"_s, u"Feb"_s, u"Mar"_s, u"PO Number"_s,
    u"Include Drawing"_s, u"Company Name"_s, u"Tax:"_s, u"Area 1"_s, u"sales tax"_s, u"invoices"_s,
    u"(MA, CT, RI)"_s, u"LEFT"_s, u"CENTER"_s, u"RIGHT"_s, u"LETTER"_s, u"exports"_s, u"quote"_s,
    u"Files"_s, u"hello"_s, u"yourcompany"_s };

class PagesInPortuguese : public settingstest::SettingsScreenTest {
protected:
    // Every text a user reads on the window: labels, buttons, and the fields' labels and
    // helpers.
    QStringList shownTexts() const
    {
        QStringList texts;
        for (const QLabel *label : window->findChildren<QLabel *>())
            if (label->isVisibleTo(window))
                texts << label->text();
        for (const SampleText *text : window->findChildren<SampleText *>())
            texts << text->text();
        for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
            if (button->isVisibleTo(window))
                texts << button->text();
        for (const ui::TextField *field : window->findChildren<ui::TextField *>())
            if (field->isVisibleTo(window))
                texts << field->label() << field->helperText();
        // The sample page is drawn in a scene of its own.
        for (const QGraphicsView *view : window->findChildren<QGraphicsView *>()) {
            if (!view->scene())
                continue;
            for (const QGraphicsItem *item : view->scene()->items())
                if (const auto *proxy = dynamic_cast<const QGraphicsProxyWidget *>(item);
                    proxy && proxy->widget())
                    for (const SampleText *text : proxy->widget()->findChildren<SampleText *>())
                        texts << text->text();
        }
        return texts;
    }

    // The labels shown on the window that run past a side of the scrolled view holding them,
    // each with its text: a column wider than its pane cuts them at the pane's edge.
    QStringList pastTheirView() const
    {
        QStringList found;
        for (const QScrollArea *scroll : window->findChildren<QScrollArea *>()) {
            const QWidget *view = scroll->viewport();
            if (!view->isVisibleTo(window))
                continue;
            for (const QLabel *label : view->findChildren<QLabel *>()) {
                if (!label->isVisibleTo(window) || label->text().isEmpty())
                    continue;
                const int left = label->mapTo(view, QPoint(0, 0)).x();
                if (left < 0 || left + label->width() > view->width())
                    found << u'"' + label->text() + u'"';
            }
        }
        return found;
    }

    // The English words found on the window, each with the text it stood in.
    QStringList englishShown() const
    {
        QStringList found;
        for (const QString &text : shownTexts())
            for (const QString &english : kEnglish)
                if (text.contains(QRegularExpression(
                        u"(^|\\W)"_s + QRegularExpression::escape(english) + u"(\\W|$)"_s)))
                    found << english + u" in \""_s + text + u'"';
        return found;
    }

    void lookAt(const QString &path, const QString &name, const char *shownChild)
    {
        for (const int width : { 1280, 800 }) {
            open(path, QLocale(QLocale::Portuguese, QLocale::Brazil), QSize(width, 900));
            ASSERT_NO_FATAL_FAILURE(pictureOf(name, width, shownChild));
        }
    }

    // Waits for `shownChild`, scrolls it into view, saves the window (or the dialog that
    // `shownChild` is) light and dark and finds no English on it.
    void pictureOf(const QString &name, int width, const char *shownChild, bool dialog = false)
    {
        ASSERT_TRUE(waitUntil([&] {
            auto *child = window->findChild<QWidget *>(QString::fromLatin1(shownChild));
            return child && child->isVisibleTo(window);
        })) << shownChild;
        testsupport::settleLayouts();
        // The part the page is looked at for, scrolled into view.
        auto *child = window->findChild<QWidget *>(QString::fromLatin1(shownChild));
        for (QWidget *up = child->parentWidget(); up; up = up->parentWidget())
            if (auto *scroll = qobject_cast<QScrollArea *>(up))
                scroll->ensureWidgetVisible(child);
        testsupport::settleLayouts();
        render(u"pt-BR-"_s + name + u'-' + QString::number(width), dialog ? child : nullptr);
        EXPECT_TRUE(englishShown().isEmpty()) << name.toStdString() << " at " << width << ":\n"
                                              << englishShown().join(u'\n').toStdString();
        EXPECT_TRUE(pastTheirView().isEmpty()) << name.toStdString() << " at " << width << ":\n"
                                               << pastTheirView().join(u'\n').toStdString();
    }

    // A Brazilian shop's company, which the stand-in writes for in Portuguese.
    void makeTheCompanyBrazilian()
    {
        testsupport::awaitTask(
            container.read(apiClientProvider)
                ->put(u"/companies/"_s + container.read(authProvider).user->company->id,
                    Json { { "locale", "pt-BR" }, { "country", "BR" } }));
    }
};

TEST_F(PagesInPortuguese, TheOutgoingServerThePdfSampleAndTheTaxRatesReadNoEnglish)
{
    signInToBackend(true);
    makeTheCompanyBrazilian();
    testsupport::awaitTask(
        container.read(apiClientProvider)
            ->post(
                u"/companies/"_s + container.read(authProvider).user->company->id + u"/tax-rates"_s,
                Json { { "name", "ICMS SP" }, { "tax_percentage", 18 }, { "state", "SP" } }));
    // The session reads the company again, as it does once the company page saves.
    testsupport::awaitTask(container.notifier(authProvider)->reloadUser());
    ASSERT_NO_FATAL_FAILURE(
        lookAt(u"/settings/email-template"_s, u"email-look"_s, "mailServerCard"));
    ASSERT_NO_FATAL_FAILURE(
        lookAt(u"/settings/quote-pdf"_s, u"quote-pdf"_s, "quotePdfCustomizerScreen"));
    ASSERT_NO_FATAL_FAILURE(lookAt(u"/settings/tax-rates"_s, u"tax-rates"_s, "taxRatesTable"));
    ASSERT_NO_FATAL_FAILURE(lookAt(u"/clients/create"_s, u"client-form"_s, "clientTaxExempt"));
}

// The print template editor, opened from the list of templates as a user opens it, draws its
// sample page in Portuguese too.
TEST_F(PagesInPortuguese, TheTemplateEditorsSamplePageReadsNoEnglish)
{
    signInToBackend(true);
    makeTheCompanyBrazilian();
    const Json made = testsupport::awaitTask(
        container.read(apiClientProvider)
            ->post(u"/companies/"_s + container.read(authProvider).user->company->id
                    + u"/document-templates"_s,
                Json { { "doc_type", "quote" }, { "name", "Orçamento completo" },
                    { "settings", Json::object() } }))
                          .data;
    const Json record = made.contains("data") ? made["data"] : made;
    const QString id = QString::fromStdString(record["id"].dump()).remove(u'"');
    for (const int width : { 1280, 800 }) {
        open(u"/settings/document-templates"_s, QLocale(QLocale::Portuguese, QLocale::Brazil),
            QSize(width, 900));
        QWidget *tile = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            tile = window->findChild<QWidget *>(u"documentTemplate-"_s + id);
            return tile && tile->isVisibleTo(window);
        })) << id.toStdString();
        testsupport::settleLayouts();
        QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(24, tile->height() / 2));
        ASSERT_NO_FATAL_FAILURE(pictureOf(u"template-editor"_s, width, "quotePdfCustomizerScreen"));
        // Too narrow for the page beside the form: the sample page opens over it.
        if (width < 1280) {
            auto *preview = window->findChild<QAbstractButton *>(u"quotePdfPreviewButton"_s);
            ASSERT_TRUE(preview && preview->isVisibleTo(window));
            QTest::mouseClick(preview, Qt::LeftButton);
            ASSERT_NO_FATAL_FAILURE(
                pictureOf(u"template-editor-sample"_s, width, "quotePdfPreviewDialog", true));
            window->findChild<QDialog *>(u"quotePdfPreviewDialog"_s)->reject();
        }
    }
    // The sample page alone at twice its size, for its small texts to be read.
    const SamplePdfPage *page = nullptr;
    for (const QGraphicsView *view : window->findChildren<QGraphicsView *>())
        for (const QGraphicsItem *item :
            view->scene() ? view->scene()->items() : QList<QGraphicsItem *>())
            if (const auto *proxy = dynamic_cast<const QGraphicsProxyWidget *>(item);
                proxy && proxy->widget() && !page)
                page = proxy->widget()->findChild<SamplePdfPage *>();
    ASSERT_TRUE(page);
    QImage large(page->size() * 2, QImage::Format_ARGB32);
    large.fill(Qt::white);
    QPainter painter(&large);
    painter.scale(2, 2);
    const_cast<SamplePdfPage *>(page)->render(&painter);
    painter.end();
    EXPECT_TRUE(
        large.save(testsupport::renderFolder() + u"/pt-BR-template-editor-sample-page.png"_s));
}

} // namespace pagesinportuguesetest
