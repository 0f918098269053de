#pragma once

#include "presentation/features/company/widgets/files/company_file_picker.h"

#include "state/providers.h"

/// The picker of the company files page; tests put a scripted one in its place.
inline const auto companyFilePickerProvider = state::provider(
    [](state::Ref &) { return systemCompanyFilePicker(); }, state::Lifetime::KeepAlive);
