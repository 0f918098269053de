/*
 * Shows a fixed message with the page's address under it, and keeps that address for url().
 */
#include "presentation/common/html/url_preview_widget.h"

#include "presentation/common/html/html_sanitizer.h"
#include "presentation/common/widgets/status/empty_state.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/support_field_workflow_workspace.h"

#include "ui/theme.h"

#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

UrlPreviewWidget::UrlPreviewWidget(
    const AppLocalizations &l10n, const QString &url, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _state = new EmptyState(
        { .icon = u"language"_s, .iconSize = 48, .iconColor = ui::theme().colors.onSurfaceVariant },
        this);
    // Must be set before setUrl runs, which passes it to the state widget.
    _title = texts::webViewNotAvailable(l10n);
    layout->addWidget(_state);
    setUrl(url);
}

void UrlPreviewWidget::setUrl(const QString &url)
{
    // A refused address becomes an empty string, so the previous one does not stay on screen.
    _url = isOpenableLink(QUrl(url)) ? url : QString();
    _state->setTexts(_title, _url);
}
