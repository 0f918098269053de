/*
 * Wraps a template's body in a fixed HTML page by plain string concatenation.
 */
#include "data/labels/template_document.h"

using namespace Qt::StringLiterals;

QString wrapTemplateHtml(const QString &bodyHtml)
{
    // The body goes in without escaping or parsing, so it has to be a fragment that may stand
    // inside the body element.
    return u"<!DOCTYPE html>\n"
           "<html>\n"
           "<head>\n"
           "  <meta charset=\"utf-8\">\n"
           "  <meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">\n"
           "  <style>\n"
           "    body { font-family: -apple-system, BlinkMacSystemFont, 'Segoe UI', Roboto, "
           "sans-serif; margin: 12px; color: #1a1a1a; }\n"
           "    img { max-width: 100%; height: auto; }\n"
           "    table { max-width: 100%; }\n"
           "  </style>\n"
           "</head>\n"
           "<body>"_s
        + bodyHtml + u"</body>\n</html>\n"_s;
}
