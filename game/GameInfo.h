#pragma once
// Identity of the application, as the stores and the promotion feed know it.
namespace Game {
inline constexpr const char* kApplicationId = "com.littledishes.cooking";
inline constexpr const char* kProductName = "Little Dishes";
}  // namespace Game
