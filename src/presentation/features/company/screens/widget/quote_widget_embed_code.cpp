#include "presentation/features/company/screens/widget/quote_widget_embed_code.h"

#include "template_text/qstring_text.h"

#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr double kDefaultWidgetPadding = 24.0;
constexpr double kDefaultWidgetRadius = 16.0;

QString attribute(const QString &name, const QString &value)
{
    return u"     %1=\"%2\""_s.arg(name, templatetext::escapedHtml(value));
}

QString wholeNumber(double value)
{
    return QString::number(static_cast<qint64>(std::llround(value)));
}

QStringList attributeLines(const QuoteWidgetEmbedValues &values)
{
    QStringList lines { attribute(u"data-company-id"_s, values.companyId),
        attribute(u"data-theme"_s, values.theme), attribute(u"data-lang"_s, values.language),
        attribute(u"data-color"_s, embedColorText(values.primaryColor)) };
    if (values.kanbanStageId)
        lines.append(attribute(u"data-stage-id"_s, *values.kanbanStageId));
    if (values.fontFamily)
        lines.append(attribute(u"data-font"_s, *values.fontFamily));
    if (values.notifyByEmail && values.responsibleUserId)
        lines.append(attribute(u"data-notify-email"_s, *values.responsibleUserId));
    if (values.hideHeader)
        lines.append(attribute(u"data-hide-header"_s, u"true"_s));
    if (std::llround(values.padding) != std::llround(kDefaultWidgetPadding))
        lines.append(attribute(u"data-padding"_s, wholeNumber(values.padding)));
    if (std::llround(values.borderRadius) != std::llround(kDefaultWidgetRadius))
        lines.append(attribute(u"data-border-radius"_s, wholeNumber(values.borderRadius)));
    return lines;
}

} // namespace

QString embedColorText(const QColor &color)
{
    QString text = u"#"_s;
    for (const int component : { color.red(), color.green(), color.blue() })
        text += QString::number(component, 16).rightJustified(2, u'0');
    return text.toUpper();
}

QString buildQuoteWidgetEmbedCode(
    const std::optional<QuoteWidgetEmbedValues> &values, const QString &webOrigin)
{
    if (!values)
        return {};
    QStringList attributes = attributeLines(*values);
    attributes.last() += u'>';
    QStringList lines { u"<!-- Torvanel Quote Widget -->"_s, u"<div id=\"tv-quote-widget\""_s };
    lines += attributes;
    lines += { u"</div>"_s,
        u"<script src=\"%1/widget/quote.js\" async></script>"_s.arg(
            templatetext::escapedHtml(webOrigin)),
        u"<!-- End Torvanel Quote Widget -->"_s };
    return lines.join(u'\n');
}
