#pragma once

#include <QColor>

/// Colours of other companies' marks and of the payment-card pictures: drawn as those marks are,
/// the same in the light and the dark theme. Written as 0xAARRGGBB, for `argb()`.
namespace partnercolors {

// The Google "G" and the outlined sign-in button drawn around it on light grounds.
inline constexpr QRgb kGoogleRed = 0xFFEA4335;
inline constexpr QRgb kGoogleYellow = 0xFFFBBC05;
inline constexpr QRgb kGoogleGreen = 0xFF34A853;
inline constexpr QRgb kGoogleBlue = 0xFF4285F4;
inline constexpr QRgb kGoogleButtonInk = 0xFF1F1F1F;
inline constexpr QRgb kGoogleButtonOutline = 0xFF747775;

inline constexpr QRgb kWhatsappGreen = 0xFF25D366;

// Payment processors and methods.
inline constexpr QRgb kQuickBooksGreen = 0xFF2CA01C;
inline constexpr QRgb kStripePurple = 0xFF635BFF;
inline constexpr QRgb kPayPalBlue = 0xFF003087;
inline constexpr QRgb kSquareBlue = 0xFF006AFF;
inline constexpr QRgb kHelcimTeal = 0xFF0AB39C;
inline constexpr QRgb kFinixBlue = 0xFF0052E5;
inline constexpr QRgb kFluidPayBlue = 0xFF00A9E0;
inline constexpr QRgb kPixTeal = 0xFF32BCAD;

// Payment-card pictures: each network's gradient from top left to bottom right, and the chip.
inline constexpr QRgb kVisaStart = 0xFF1A1F71;
inline constexpr QRgb kVisaEnd = 0xFF2B4ABF;
inline constexpr QRgb kMastercardStart = 0xFF1A1A2E;
inline constexpr QRgb kMastercardEnd = 0xFF16213E;
inline constexpr QRgb kAmexStart = 0xFF006FCF;
inline constexpr QRgb kAmexEnd = 0xFF0099EF;
inline constexpr QRgb kDiscoverStart = 0xFFFF6600;
inline constexpr QRgb kDiscoverEnd = 0xFFFF9933;
inline constexpr QRgb kOtherCardStart = 0xFF2D3436;
inline constexpr QRgb kOtherCardEnd = 0xFF636E72;
inline constexpr QRgb kCardChipStart = 0xFFD4AF37;
inline constexpr QRgb kCardChipEnd = 0xFFF5D060;
inline constexpr QRgb kCardChipEdge = 0xFFB8860B;
// The networks' marks beside a saved card (Visa and Amex as their pictures start).
inline constexpr QRgb kMastercardRed = 0xFFEB001B;
inline constexpr QRgb kDiscoverOrange = 0xFFFF6000;

} // namespace partnercolors
