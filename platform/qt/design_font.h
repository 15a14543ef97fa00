#pragma once

#include <QFont>
#include <string_view>

namespace kw {

inline constexpr std::string_view kProportionalGothic = "ＭＳ Ｐゴシック";
inline constexpr std::string_view kMonospacedGothic = "ＭＳ ゴシック";

// The designed face at a character height in pixels, mapped onto the installed IPA Gothic
// face with the same metrics (proportional or monospaced), or on Windows onto its own faces.
QFont DesignFont(std::string_view face, int pixelHeight);

// A font given in points at the layout's 96 pixels per inch.
int PointsToPixels(int points);

}  // namespace kw
