#pragma once

namespace catalogue {

/// The three languages the catalogue answers in; every other language reads English.
enum class Language { English, Portuguese, Spanish };

} // namespace catalogue
