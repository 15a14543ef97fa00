#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace kw::combined {

// A text kept with spare bytes after it, so that a short one is copied as one move of fixed
// size: the many small pieces of a table's row texts are written without a call each. The
// buffer written to needs kSlack bytes of room past the text.
class PaddedText {
 public:
  static constexpr std::size_t kSlack = 32;

  PaddedText() { Assign({}); }
  explicit PaddedText(std::string_view text) { Assign(text); }

  void Assign(std::string_view text) {
    bytes_.assign(text);
    bytes_.append(kSlack, ' ');
    size_ = text.size();
  }
  std::size_t size() const { return size_; }
  std::string_view View() const { return {bytes_.data(), size_}; }

  char* CopyTo(char* at) const {
    if (size_ <= kSlack) {
      std::memcpy(at, bytes_.data(), kSlack);
    } else {
      std::memcpy(at, bytes_.data(), size_);
    }
    return at + size_;
  }

 private:
  std::string bytes_;  // the text, then kSlack spaces
  std::size_t size_ = 0;
};

// `count` spaces, with the same room past them: a short run is one store of fixed size.
inline char* CopySpaces(char* at, std::size_t count) {
  std::memset(at, ' ', count <= PaddedText::kSlack ? PaddedText::kSlack : count);
  return at + count;
}

}  // namespace kw::combined
