#pragma once

#include <QString>

class AppLocalizations;
enum class OrderPaymentStatus;
enum class QuickBooksStatus;

// The names of an order's payment and QuickBooks export states in the catalogue's language.
QString getLabel(OrderPaymentStatus status, const AppLocalizations &l10n);
QString getLabel(QuickBooksStatus status, const AppLocalizations &l10n);
