/*
 * Pure functions turn a child record's number, status and total into the text and colour that
 * stand for it, each working from its arguments alone. Contract statuses are plain strings, so an
 * unknown one falls through to a neutral result, whereas quote statuses are an enum covered by a
 * switch.
 */
#include "presentation/features/clients/client_page/project_child_texts.h"

#include "core/theme/fixed_colors.h"
#include "core/utils/numbers/currency_formatter.h"
#include "data/models/quotes/quote.h"

using namespace Qt::StringLiterals;

namespace projectchild {

QString numberOrShortId(const std::optional<QString> &number, const QString &id)
{
    // An empty number counts as missing. For the id "3f9a2c7be1" the fallback is "#3f9a2c7b", and
    // an id shorter than eight characters is used whole.
    if (number && !number->isEmpty())
        return *number;
    return u"#"_s + id.left(8);
}

QString capitals(const QString &storedName)
{
    return QString(storedName).remove(u'_').toUpper();
}

QString contractStatusLabel(const QString &status)
{
    if (status == u"draft")
        return u"Draft"_s;
    if (status == u"sent")
        return u"Sent"_s;
    if (status == u"viewed")
        return u"Viewed"_s;
    if (status == u"signed")
        return u"Signed"_s;
    return status;
}

std::uint32_t contractColor(const QString &status)
{
    if (status == u"sent")
        return fixedcolors::kBlue500;
    if (status == u"viewed")
        return fixedcolors::kBlue700;
    if (status == u"signed")
        return fixedcolors::kGreen500;
    // Expired gets a colour of its own although contractStatusLabel passes its name through as
    // stored; draft and unknown statuses end up grey.
    if (status == u"expired")
        return fixedcolors::kOrange500;
    return fixedcolors::kGrey500;
}

std::uint32_t quoteColor(QuoteStatus status)
{
    switch (status) {
    case QuoteStatus::Sent:
        return fixedcolors::kBlue500;
    case QuoteStatus::Accepted:
        return fixedcolors::kGreen500;
    case QuoteStatus::Rejected:
        return fixedcolors::kRed600;
    case QuoteStatus::Expired:
        return fixedcolors::kOrange500;
    // These two are spelled out instead of using a default branch, which lets a compiler warn when
    // a new status is not handled.
    case QuoteStatus::Draft:
    case QuoteStatus::Superseded:
        break;
    }
    return fixedcolors::kGrey500;
}

QString amount(double total, bool shown, const CurrencyFormatContext &format)
{
    return shown ? format.format(total) : u"***"_s;
}

} // namespace projectchild
