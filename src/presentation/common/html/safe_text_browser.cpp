/*
 * Installs a SafeTextDocument and turns link opening off, so a click only emits anchorClicked.
 */
#include "presentation/common/html/safe_text_browser.h"

#include "presentation/common/html/safe_text_document.h"

SafeTextBrowser::SafeTextBrowser(QWidget *parent)
    : QTextBrowser(parent)
{
    setDocument(new SafeTextDocument(this));
    setOpenLinks(false);
    setOpenExternalLinks(false);
}
