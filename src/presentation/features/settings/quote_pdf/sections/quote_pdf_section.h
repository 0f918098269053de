#pragma once

#include "data/models/quotes/quote_pdf_settings.h"

#include <functional>

/// Hands the customizer's form a copy of its working settings in which one control of a card
/// changed its own field and nothing else. The form makes it the working settings and shows it
/// to every card again through their showSettings.
using UpdateQuotePdfSettings = std::function<void(const QuotePdfSettings &)>;
