/*
 * Turns free-text payment method and gateway names into images, glyphs, labels and colours. Each
 * lookup lower-cases the name and tests it for keywords in a fixed order, and the first hit
 * decides. An image lookup can come back empty, while the glyph and badge lookups end in a default
 * and so answer for every name. Nothing is kept between calls.
 */
#include "presentation/common/payments/payment_method_icons.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/theme/partner_colors.h"

#include <array>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace {

// The list does not own its words. The table stands at namespace scope, so the arrays behind its
// lists live as long as the program.
struct AssetKeywords {
    std::initializer_list<const char *> keywords;
    const char *asset;
};

// Substring tests in this order: "velocity bank" finds "elo" before "bank", "e-check" finds
// "check" before "transfer".
const std::array<AssetKeywords, 30> kMethodAssets { {
    { { "visa" }, "cards/visa.svg" },
    { { "mastercard", "master card" }, "cards/mastercard.svg" },
    { { "amex", "american express" }, "cards/american-express.svg" },
    { { "discover" }, "cards/discover.svg" },
    { { "diners" }, "cards/diners.svg" },
    { { "jcb" }, "cards/jcb.svg" },
    { { "elo" }, "cards/elo.svg" },
    { { "hipercard" }, "cards/hipercard.svg" },
    { { "maestro" }, "cards/maestro.svg" },
    { { "unionpay" }, "cards/unionpay.svg" },
    { { "paypal" }, "apm/paypal.svg" },
    { { "quickbooks", "qb payments" }, "apm/quickbooks.svg" },
    { { "stripe" }, "apm/stripe.svg" },
    { { "klarna" }, "apm/klarna.svg" },
    { { "alipay" }, "apm/alipay.svg" },
    { { "amazon pay" }, "apm/amazon-pay.svg" },
    { { "samsung pay" }, "apm/samsung-pay.svg" },
    { { "sepa" }, "apm/sepa.svg" },
    { { "ideal" }, "apm/ideal.svg" },
    { { "giropay" }, "apm/giropay.svg" },
    { { "bancontact" }, "apm/bancontact.svg" },
    { { "skrill" }, "apm/skrill.svg" },
    { { "crypto" }, "apm/crypto.svg" },
    { { "apple pay" }, "wallets/apple-pay.svg" },
    { { "google pay" }, "wallets/google-pay.svg" },
    { { "gift card", "gift-card" }, "generic/gift-card-generic.svg" },
    { { "credit card", "debit card" }, "generic/card-generic.svg" },
    { { "check", "cheque", "e-check" }, "generic/invoice.svg" },
    { { "bank", "ach", "wire", "eft", "transfer" }, "generic/card-generic.svg" },
    { { "cash" }, "generic/card-generic-alt.svg" },
} };

// The comparison is case-sensitive: callers pass lower-case text, so a keyword with a capital
// letter would never match. A word also matches inside a longer one.
bool nameContainsAny(const QString &text, std::initializer_list<const char *> words)
{
    for (const char *word : words) {
        if (text.contains(QLatin1StringView(word)))
            return true;
    }
    return false;
}

} // namespace

std::optional<QString> resolvePaymentMethodSvgAsset(const QString &methodName)
{
    // An empty name contains none of the keywords and ends in nullopt.
    const QString name = methodName.toLower();
    // "Visa Credit Card" becomes "visa credit card" and stops at the "visa" entry, long before
    // "credit card" is tried, so specific names must stay above generic ones.
    for (const AssetKeywords &entry : kMethodAssets) {
        if (nameContainsAny(name, entry.keywords))
            return u"assets/icons/payment/"_s + QLatin1StringView(entry.asset);
    }
    return std::nullopt;
}

MethodGlyph fallbackMethodGlyph(const QString &methodName)
{
    const QString name = methodName.toLower();
    // Tested first, so "Terminal discount" gets the point_of_sale glyph. The colour stays invalid
    // because the tone is not `fixed`.
    if (nameContainsAny(name, { "station", "terminal" }))
        return { u"point_of_sale"_s, MethodGlyphTone::tertiary, {} };
    if (nameContainsAny(name, { "discount", "friendly" }))
        return { u"discount"_s, MethodGlyphTone::fixed, argb(fixedcolors::kAmber700) };
    if (name.contains(u"pix"_s))
        return { u"qr_code"_s, MethodGlyphTone::fixed, argb(partnercolors::kPixTeal) };
    return { u"credit_card"_s, MethodGlyphTone::outline, {} };
}

ProcessorBadgeStyle processorBadgeStyle(const std::optional<QString> &gatewayName)
{
    // No gateway name counts as an empty one, which matches no keyword and gets the "Online"
    // badge.
    const QString name = gatewayName.value_or(QString()).toLower();
    if (nameContainsAny(name, { "quickbooks", "qb", "intuit" }))
        return { u"QuickBooks"_s, u"assets/icons/payment/apm/quickbooks.svg"_s, {},
            argb(partnercolors::kQuickBooksGreen) };
    if (name.contains(u"stripe"_s))
        return { u"Stripe"_s, u"assets/icons/payment/apm/stripe.svg"_s, {},
            argb(partnercolors::kStripePurple) };
    if (name.contains(u"paypal"_s))
        return { u"PayPal"_s, u"assets/icons/payment/apm/paypal.svg"_s, {},
            argb(partnercolors::kPayPalBlue) };
    // Has no image: the empty svgAsset leaves the glyph as the mark.
    if (name.contains(u"square"_s))
        return { u"Square"_s, {}, u"crop_square"_s, argb(partnercolors::kSquareBlue) };
    return { u"Online"_s, {}, u"cloud_done"_s, {} };
}

QString paymentAssetResource(const QString &assetPath)
{
    // The prefix ":/" makes Qt read from the compiled-in resources: "assets/icons/a.svg" becomes
    // ":/assets/icons/a.svg".
    return u":/"_s + assetPath;
}
