#pragma once

#include "presentation/common/widgets/colors/company_colors.h"

#include "state/providers.h"

#include <QList>

namespace state {
class Ref;
} // namespace state

QList<CompanyColor> companyColors(state::Ref &ref);

/// The signed-in company's colours for the colour pickers; empty without a company or while its
/// record has not been read.
inline const auto companyColorsProvider = state::provider(companyColors);
