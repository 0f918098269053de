#pragma once

#include "core/pdf/pdf_block.h"

#include <QString>

#include <optional>

struct QuotePdfContext;

/// The company's address lines; empty without a company record.
QString quotePdfCompanyAddress(const QuotePdfContext &context);
/// The logo, the company block and the information box, with the rule under them.
pdf::BlockPtr quotePdfHeader(
    const QuotePdfContext &context, const std::optional<QString> &versionTag = {});
/// Company address and contacts, and "n / N"; `firstPage` and `pages` let a section number its
/// own pages.
pdf::BlockPtr quotePdfFooter(const QuotePdfContext &context, int pageNumber, int pageCount,
    int firstPage = 0, std::optional<int> pages = {});
