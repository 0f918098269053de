#pragma once

#include <QString>

/// The QuickBooks Online web address of a record, for example for "invoice?txnId=42"; always
/// https on the production or sandbox host.
QString quickBooksAppUrl(const QString &relativePath, bool sandbox);

/// Where someone without QuickBooks signs up for it, on the production host.
QString quickBooksSignUpUrl();
