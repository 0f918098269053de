#pragma once

#include <QString>

class QWidget;

/// An amount as money in the shop's currency, written for the language of `view`.
QString moneyText(const QWidget *view, double amount);
/// Nothing as money in the shop's currency, with no decimals ("€0"): what a box without a price
/// is quoted at.
QString noMoneyText(const QWidget *view);
