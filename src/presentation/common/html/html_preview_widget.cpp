/*
 * Shows sanitised HTML read-only, with a loading label in its place until the first HTML arrives.
 * Every new piece of HTML goes through sanitizeHtml and then loadPictures, which does nothing
 * until an origin for pictures has been named. Pictures come from the shared image cache, at once
 * or later through its signal, and are added to the document as resources. Clicked links pass a
 * check before they reach the opener.
 */
#include "presentation/common/html/html_preview_widget.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "presentation/common/html/html_sanitizer.h"
#include "presentation/common/html/safe_text_browser.h"
#include "presentation/common/html/safe_text_document.h"
#include "presentation/common/widgets/images/network_image_cache.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/common_actions.h"

#include "ui/network_image_loader.h"
#include "ui/theme.h"

#include <QDesktopServices>
#include <QImage>
#include <QLabel>
#include <QStackedLayout>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// E-mails are written for white paper, whatever the application's theme. Links take a blue that
// reads on white (about 5.8:1): the theme's own link colour is made for its own background. The
// colour goes into the document's rules, which the widget's style sheet cannot override.
void paintOnWhite(QTextBrowser *browser)
{
    browser->setStyleSheet(u"QTextBrowser { background: %1; color: %2; border: none; }"_s.arg(
        argb(fixedcolors::kPage).name(), argb(fixedcolors::kPageInk).name()));
    // Default rules apply to HTML set afterwards, so the constructor calls this function before
    // its first setHtml.
    browser->document()->setDefaultStyleSheet(
        u"a { color: %1; }"_s.arg(argb(fixedcolors::kPageLink).name()));
    browser->document()->setDocumentMargin(12);
}

} // namespace

HtmlPreviewWidget::HtmlPreviewWidget(
    const AppLocalizations &l10n, std::optional<QString> html, QWidget *parent)
    : QWidget(parent)
    , _stack(new QStackedLayout(this))
    , _browser(new SafeTextBrowser(this))
    , _opener([](const QUrl &url) { QDesktopServices::openUrl(url); })
{
    auto *loading = new QLabel(texts::loadingPreview(l10n), this);
    loading->setAlignment(Qt::AlignCenter);
    loading->setFont(ui::theme().font(ui::theme().text.bodyMedium));
    paintOnWhite(_browser);
    // The first widget added to the stack is the current one, so the label shows until setHtml
    // switches to the browser.
    _stack->addWidget(loading);
    _stack->addWidget(_browser);
    connect(_browser, &QTextBrowser::anchorClicked, this, &HtmlPreviewWidget::openLink);
    setHtml(html);
}

void HtmlPreviewWidget::setHtml(const std::optional<QString> &html)
{
    if (!html)
        return;
    _browser->setHtml(sanitizeHtml(*html));
    _stack->setCurrentWidget(_browser);
    // The list of wanted pictures belongs to the document just replaced, so it is built again for
    // the new one.
    loadPictures();
}

void HtmlPreviewWidget::setLinkOpener(LinkOpener opener)
{
    _opener = std::move(opener);
}

void HtmlPreviewWidget::showPicturesFrom(const QString &origin)
{
    if (origin.isEmpty())
        return;
    // The closing slash ends the host name: without it, an origin ending in "example.com" would
    // also match addresses on "example.com.other", as the test is a plain prefix comparison.
    _pictureOrigin = origin.endsWith(u'/') ? origin : origin + u'/';
    connect(&networkImageCache(), &ui::NetworkImageLoader::loaded, this,
        [this](const QString &key, const QImage &picture) {
            // The cache is shared, so pictures loaded for other widgets are announced here too and
            // must be passed over.
            if (_pictures.contains(key))
                showPicture(key, picture);
        });
    loadPictures();
}

void HtmlPreviewWidget::loadPictures()
{
    if (_pictureOrigin.isEmpty())
        return;
    // The cast is unchecked and relies on SafeTextBrowser holding a SafeTextDocument.
    auto *document = static_cast<SafeTextDocument *>(_browser->document());
    _pictures = document->keepImagesWhere(
        [this](const QString &address) { return address.startsWith(_pictureOrigin); });
    ui::NetworkImageLoader &loader = networkImageCache();
    for (const QString &address : std::as_const(_pictures)) {
        // A picture in memory is shown straight away. For the others the address serves as the
        // key, so the `loaded` signal can be matched with `_pictures`.
        if (const std::optional<QImage> held = loader.inMemory(address))
            showPicture(address, *held);
        else
            loader.load(address, QUrl(address));
    }
}

void HtmlPreviewWidget::showPicture(const QString &address, const QImage &picture)
{
    QTextDocument *document = _browser->document();
    // The resource is filed under the address the image element names, which is how the layout
    // finds it.
    document->addResource(QTextDocument::ImageResource, QUrl(address), picture);
    // The text is laid out again around the picture.
    document->markContentsDirty(0, document->characterCount());
}

bool HtmlPreviewWidget::isWaitingForHtml() const
{
    return _stack->currentWidget() != _browser;
}

void HtmlPreviewWidget::openLink(const QUrl &url)
{
    // The check comes before the opener, so one set through setLinkOpener also receives only http
    // and https links that name a host.
    if (isOpenableLink(url))
        _opener(url);
}
