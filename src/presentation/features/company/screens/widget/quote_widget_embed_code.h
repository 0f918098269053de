#pragma once

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"

#include <QColor>
#include <QString>

#include <optional>

/// What the quote-request form on a company's web site is told through its element.
struct QuoteWidgetEmbedValues {
    QString companyId;
    QString theme = QStringLiteral("auto");
    QString language = QStringLiteral("en");
    QColor primaryColor = argb(fixedcolors::kNavy);
    std::optional<QString> kanbanStageId;
    std::optional<QString> fontFamily;
    bool notifyByEmail = false;
    std::optional<QString> responsibleUserId;
    bool hideHeader = false;
    double padding = 24.0;
    double borderRadius = 16.0;
};

/// The HTML a company pastes into its web site; empty without a company. Every value is
/// escaped for its attribute, so a value can never end the attribute or open a tag.
QString buildQuoteWidgetEmbedCode(
    const std::optional<QuoteWidgetEmbedValues> &values, const QString &webOrigin);

/// "#" and six upper-case hexadecimal digits of red, green and blue.
QString embedColorText(const QColor &color);
