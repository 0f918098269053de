#pragma once

/// The most lines a help text of the quote form takes, unless its field says otherwise.
inline constexpr int kQuoteFormHelperLines = 4;
