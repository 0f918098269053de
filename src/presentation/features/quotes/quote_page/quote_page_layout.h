#pragma once

/// How the quote page places its cards, by the width its body has.
enum class QuotePageLayout { Narrow, Medium, Wide };

/// Wide from 1400, medium from 900, narrow below.
[[nodiscard]] QuotePageLayout quotePageLayoutFor(int bodyWidth);
