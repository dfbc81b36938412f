#pragma once

namespace Localization {

// How a scene text shows its translation. (The spelling of Lowwer is the stored name.)
enum class TextCase { None = 0, Lowwer = 1, Upper = 2 };

}  // namespace Localization
