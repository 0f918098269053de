#pragma once

#include <QColor>

#include <array>

/// Colours fixed by design: the same in the light and the dark theme, for what the colour scheme
/// has no role for (statuses, categories, file kinds, pictures, shadows). Written as 0xAARRGGBB;
/// `argb()` (core/theme/argb.h) makes a colour of one.
namespace fixedcolors {

// Neutrals: pictures, shadows and marks on saturated fills.
inline constexpr QRgb kWhite = 0xFFFFFFFF;
inline constexpr QRgb kBlack = 0xFF000000;
// Scroll handles laid over content of any colour, at a low alpha.
inline constexpr QRgb kScrollHandleGrey = 0xFF787878;

// The brand palette as the light theme writes it, kept in both themes where a status reads the
// same on either ground.
inline constexpr QRgb kNavy = 0xFF22384F;
inline constexpr QRgb kOchre = 0xFFB27F1B;
inline constexpr QRgb kBrass = 0xFFD8A945;
inline constexpr QRgb kForest = 0xFF3B6E4D;
inline constexpr QRgb kUmber = 0xFF8F5E0F;
inline constexpr QRgb kBrick = 0xFFA63A2B;
inline constexpr QRgb kSlateBlue = 0xFF586F7D;
inline constexpr QRgb kPine = 0xFF4A7C59;
// QuickBooks's own green, on what came from QuickBooks alone.
inline constexpr QRgb kQuickBooksGreen = 0xFF2CA01C;
// The countertop of the Torvanel mark, drawn in it whatever colour the rest takes.
inline constexpr QRgb kMarkCountertop = 0xFFC4922F;

// Material hues: status, category and avatar colours that carry their meaning in both themes.
inline constexpr QRgb kRed100 = 0xFFFFCDD2;
inline constexpr QRgb kRed500 = 0xFFF44336;
inline constexpr QRgb kRed600 = 0xFFE53935;
inline constexpr QRgb kRed700 = 0xFFD32F2F;
inline constexpr QRgb kPink100 = 0xFFF8BBD0;
inline constexpr QRgb kPink500 = 0xFFE91E63;
inline constexpr QRgb kPink700 = 0xFFC2185B;
inline constexpr QRgb kPurple100 = 0xFFE1BEE7;
inline constexpr QRgb kPurple500 = 0xFF9C27B0;
inline constexpr QRgb kPurple700 = 0xFF7B1FA2;
inline constexpr QRgb kDeepPurple100 = 0xFFD1C4E9;
inline constexpr QRgb kDeepPurple400 = 0xFF7E57C2;
inline constexpr QRgb kDeepPurple700 = 0xFF512DA8;
inline constexpr QRgb kIndigo100 = 0xFFC5CAE9;
inline constexpr QRgb kIndigo500 = 0xFF3F51B5;
inline constexpr QRgb kIndigo700 = 0xFF303F9F;
inline constexpr QRgb kBlue50 = 0xFFE3F2FD;
inline constexpr QRgb kBlue100 = 0xFFBBDEFB;
inline constexpr QRgb kBlue200 = 0xFF90CAF9;
inline constexpr QRgb kBlue500 = 0xFF2196F3;
inline constexpr QRgb kBlue600 = 0xFF1E88E5;
inline constexpr QRgb kBlue700 = 0xFF1976D2;
inline constexpr QRgb kBlue800 = 0xFF1565C0;
inline constexpr QRgb kLightBlue500 = 0xFF03A9F4;
inline constexpr QRgb kCyan100 = 0xFFB2EBF2;
inline constexpr QRgb kCyan500 = 0xFF00BCD4;
inline constexpr QRgb kCyan700 = 0xFF0097A7;
inline constexpr QRgb kTeal100 = 0xFFB2DFDB;
inline constexpr QRgb kTeal500 = 0xFF009688;
inline constexpr QRgb kTeal600 = 0xFF00897B;
inline constexpr QRgb kTeal700 = 0xFF00796B;
inline constexpr QRgb kGreen100 = 0xFFC8E6C9;
inline constexpr QRgb kGreen300 = 0xFF81C784;
inline constexpr QRgb kGreen500 = 0xFF4CAF50;
inline constexpr QRgb kGreen600 = 0xFF43A047;
inline constexpr QRgb kGreen700 = 0xFF388E3C;
inline constexpr QRgb kGreen800 = 0xFF2E7D32;
inline constexpr QRgb kAmber50 = 0xFFFFF8E1;
inline constexpr QRgb kAmber100 = 0xFFFFECB3;
inline constexpr QRgb kAmber400 = 0xFFFFCA28;
inline constexpr QRgb kAmber500 = 0xFFFFC107;
inline constexpr QRgb kAmber600 = 0xFFFFB300;
inline constexpr QRgb kAmber700 = 0xFFFFA000;
inline constexpr QRgb kAmber800 = 0xFFFF8F00;
inline constexpr QRgb kAmber900 = 0xFFFF6F00;
inline constexpr QRgb kOrange100 = 0xFFFFE0B2;
inline constexpr QRgb kOrange500 = 0xFFFF9800;
inline constexpr QRgb kOrange600 = 0xFFFB8C00;
inline constexpr QRgb kOrange700 = 0xFFF57C00;
inline constexpr QRgb kOrange800 = 0xFFEF6C00;
inline constexpr QRgb kDeepOrange500 = 0xFFFF5722;
inline constexpr QRgb kBrown400 = 0xFF8D6E63;
inline constexpr QRgb kBrown500 = 0xFF795548;
inline constexpr QRgb kBrown700 = 0xFF5D4037;
inline constexpr QRgb kGrey100 = 0xFFF5F5F5;
inline constexpr QRgb kGrey200 = 0xFFEEEEEE;
inline constexpr QRgb kGrey300 = 0xFFE0E0E0;
inline constexpr QRgb kGrey400 = 0xFFBDBDBD;
inline constexpr QRgb kGrey500 = 0xFF9E9E9E;
inline constexpr QRgb kGrey600 = 0xFF757575;
inline constexpr QRgb kGrey700 = 0xFF616161;
inline constexpr QRgb kGrey900 = 0xFF212121;
inline constexpr QRgb kBlueGrey400 = 0xFF78909C;
inline constexpr QRgb kBlueGrey500 = 0xFF607D8B;
inline constexpr QRgb kBlueGrey700 = 0xFF455A64;

// A document page as mail and quotes print it, whatever the theme.
inline constexpr QRgb kPage = 0xFFFFFFFF;
inline constexpr QRgb kPageInk = 0xFF1A1A1A;
// The ink a receiver signs a delivery in.
inline constexpr QRgb kDeliverySignatureInk = 0xFF151D27;
inline constexpr QRgb kPageLink = kBlue800;

// The swatches the colour picker offers first, also saved as the colours chosen.
inline constexpr std::array<QRgb, 16> kPickerPresets { kSlateBlue, kPine, kGrey900, kGrey100,
    kGrey300, kGrey400, kBlue700, kRed700, kGreen700, kOrange700, kPurple700, kTeal700, kIndigo700,
    kPink700, kBlueGrey700, kBrown500 };

// The colours offered for the quote-request form on a company's web site, which has its own
// palette, apart from the application's.
inline constexpr std::array<QRgb, 12> kQuoteFormPalette { 0xFF2563EB, 0xFF16A34A, 0xFFDC2626,
    0xFF9333EA, 0xFFEA580C, 0xFF0891B2, 0xFFDB2777, 0xFF4F46E5, 0xFF059669, 0xFFCA8A04, 0xFF1E293B,
    kBlack };
// The colours a facility's new service areas take in turn.
inline constexpr std::array<QRgb, 8> kServiceAreaPalette { 0xFF4285F4, 0xFFEA4335, 0xFF34A853,
    0xFFFBBC05, 0xFFFF6D01, 0xFF46BDC6, 0xFF7B1FA2, 0xFFE91E63 };

} // namespace fixedcolors
