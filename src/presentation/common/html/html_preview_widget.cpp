#include "presentation/common/html/html_preview_widget.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "presentation/common/html/html_sanitizer.h"
#include "presentation/common/html/safe_text_browser.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/common_actions.h"

#include "ui/theme.h"

#include <QDesktopServices>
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
}

void HtmlPreviewWidget::setLinkOpener(LinkOpener opener)
{
    _opener = std::move(opener);
}

bool HtmlPreviewWidget::isWaitingForHtml() const
{
    return _stack->currentWidget() != _browser;
}

void HtmlPreviewWidget::openLink(const QUrl &url)
{
    if (isOpenableLink(url))
        _opener(url);
}
