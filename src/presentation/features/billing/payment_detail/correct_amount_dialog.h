#pragma once

#include <optional>

class QWidget;
struct DisplayCurrency;

/// Asks for the amount the client actually paid, starting from the stored one; none when the
/// user cancels. Save stays put until the field holds an amount above zero.
std::optional<double> askCorrectedAmount(
    QWidget *context, const DisplayCurrency &currency, double stored);
