#include "platform/cp932_text.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "platform/utf8.h"

namespace kw {

namespace {

struct HalfWidthForm {
  char32_t fullWidth;
  const char* halfWidth;
};

// Katakana and the Japanese punctuation that code page 932 also has in half-width form;
// voiced syllables split into the letter and its sound mark.
constexpr HalfWidthForm kKanaForms[] = {
    {0x3001, "\uFF64"},        // 、
    {0x3002, "\uFF61"},        // 。
    {0x300C, "\uFF62"},        // 「
    {0x300D, "\uFF63"},        // 」
    {0x3099, "\uFF9E"},        // ゙
    {0x309A, "\uFF9F"},        // ゚
    {0x309B, "\uFF9E"},        // ゛
    {0x309C, "\uFF9F"},        // ゜
    {0x30A1, "\uFF67"},        // ァ
    {0x30A2, "\uFF71"},        // ア
    {0x30A3, "\uFF68"},        // ィ
    {0x30A4, "\uFF72"},        // イ
    {0x30A5, "\uFF69"},        // ゥ
    {0x30A6, "\uFF73"},        // ウ
    {0x30A7, "\uFF6A"},        // ェ
    {0x30A8, "\uFF74"},        // エ
    {0x30A9, "\uFF6B"},        // ォ
    {0x30AA, "\uFF75"},        // オ
    {0x30AB, "\uFF76"},        // カ
    {0x30AC, "\uFF76\uFF9E"},  // ガ
    {0x30AD, "\uFF77"},        // キ
    {0x30AE, "\uFF77\uFF9E"},  // ギ
    {0x30AF, "\uFF78"},        // ク
    {0x30B0, "\uFF78\uFF9E"},  // グ
    {0x30B1, "\uFF79"},        // ケ
    {0x30B2, "\uFF79\uFF9E"},  // ゲ
    {0x30B3, "\uFF7A"},        // コ
    {0x30B4, "\uFF7A\uFF9E"},  // ゴ
    {0x30B5, "\uFF7B"},        // サ
    {0x30B6, "\uFF7B\uFF9E"},  // ザ
    {0x30B7, "\uFF7C"},        // シ
    {0x30B8, "\uFF7C\uFF9E"},  // ジ
    {0x30B9, "\uFF7D"},        // ス
    {0x30BA, "\uFF7D\uFF9E"},  // ズ
    {0x30BB, "\uFF7E"},        // セ
    {0x30BC, "\uFF7E\uFF9E"},  // ゼ
    {0x30BD, "\uFF7F"},        // ソ
    {0x30BE, "\uFF7F\uFF9E"},  // ゾ
    {0x30BF, "\uFF80"},        // タ
    {0x30C0, "\uFF80\uFF9E"},  // ダ
    {0x30C1, "\uFF81"},        // チ
    {0x30C2, "\uFF81\uFF9E"},  // ヂ
    {0x30C3, "\uFF6F"},        // ッ
    {0x30C4, "\uFF82"},        // ツ
    {0x30C5, "\uFF82\uFF9E"},  // ヅ
    {0x30C6, "\uFF83"},        // テ
    {0x30C7, "\uFF83\uFF9E"},  // デ
    {0x30C8, "\uFF84"},        // ト
    {0x30C9, "\uFF84\uFF9E"},  // ド
    {0x30CA, "\uFF85"},        // ナ
    {0x30CB, "\uFF86"},        // ニ
    {0x30CC, "\uFF87"},        // ヌ
    {0x30CD, "\uFF88"},        // ネ
    {0x30CE, "\uFF89"},        // ノ
    {0x30CF, "\uFF8A"},        // ハ
    {0x30D0, "\uFF8A\uFF9E"},  // バ
    {0x30D1, "\uFF8A\uFF9F"},  // パ
    {0x30D2, "\uFF8B"},        // ヒ
    {0x30D3, "\uFF8B\uFF9E"},  // ビ
    {0x30D4, "\uFF8B\uFF9F"},  // ピ
    {0x30D5, "\uFF8C"},        // フ
    {0x30D6, "\uFF8C\uFF9E"},  // ブ
    {0x30D7, "\uFF8C\uFF9F"},  // プ
    {0x30D8, "\uFF8D"},        // ヘ
    {0x30D9, "\uFF8D\uFF9E"},  // ベ
    {0x30DA, "\uFF8D\uFF9F"},  // ペ
    {0x30DB, "\uFF8E"},        // ホ
    {0x30DC, "\uFF8E\uFF9E"},  // ボ
    {0x30DD, "\uFF8E\uFF9F"},  // ポ
    {0x30DE, "\uFF8F"},        // マ
    {0x30DF, "\uFF90"},        // ミ
    {0x30E0, "\uFF91"},        // ム
    {0x30E1, "\uFF92"},        // メ
    {0x30E2, "\uFF93"},        // モ
    {0x30E3, "\uFF6C"},        // ャ
    {0x30E4, "\uFF94"},        // ヤ
    {0x30E5, "\uFF6D"},        // ュ
    {0x30E6, "\uFF95"},        // ユ
    {0x30E7, "\uFF6E"},        // ョ
    {0x30E8, "\uFF96"},        // ヨ
    {0x30E9, "\uFF97"},        // ラ
    {0x30EA, "\uFF98"},        // リ
    {0x30EB, "\uFF99"},        // ル
    {0x30EC, "\uFF9A"},        // レ
    {0x30ED, "\uFF9B"},        // ロ
    {0x30EF, "\uFF9C"},        // ワ
    {0x30F2, "\uFF66"},        // ヲ
    {0x30F3, "\uFF9D"},        // ン
    {0x30F4, "\uFF73\uFF9E"},  // ヴ
    {0x30F7, "\uFF9C\uFF9E"},  // ヷ
    {0x30FA, "\uFF66\uFF9E"},  // ヺ
    {0x30FB, "\uFF65"},        // ・
    {0x30FC, "\uFF70"},        // ー
};

// Quotes and signs whose full-width forms code page 932 maps onto ASCII.
constexpr HalfWidthForm kSignForms[] = {
    {0x2018, "`"}, {0x2019, "'"}, {0x201C, "\""}, {0x201D, "\""},
    {0x3000, " "}, {0xFFE3, "~"}, {0xFFE5, "\\"},
};

template <std::size_t N>
const char* Lookup(const HalfWidthForm (&forms)[N], char32_t c) {
  const auto found =
      std::lower_bound(std::begin(forms), std::end(forms), c,
                       [](const HalfWidthForm& f, char32_t v) { return f.fullWidth < v; });
  return found != std::end(forms) && found->fullWidth == c ? found->halfWidth : nullptr;
}

bool IsSingleByte(char32_t c) {
  return c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F) || (c >= 0xDC80 && c <= 0xDCFF);
}

}  // namespace

std::size_t Cp932Length(std::string_view text) {
  std::size_t length = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    length += IsSingleByte(NextCodePoint(text, pos)) ? 1u : 2u;
  }
  return length;
}

std::string HalfWidth(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t c = NextCodePoint(text, pos);
    if (c >= 0xFF01 && c <= 0xFF5E) {
      out += static_cast<char>(c - 0xFF01 + 0x21);
    } else if (const char* sign = Lookup(kSignForms, c)) {
      out += sign;
    } else if (const char* kana = Lookup(kKanaForms, c)) {
      out += kana;
    } else {
      AppendUtf8(out, c);
    }
  }
  return out;
}

}  // namespace kw
