#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace arcscope {

// The digit string of a decimal reading: at most 16 characters, held in
// place, so that turning a number into text allocates nothing. Longer text
// given to it is cut at 16 characters.
class DigitString {
 public:
  static constexpr std::size_t kCapacity = 16;

  DigitString() = default;
  DigitString(std::string_view text) { assign(text); }  // NOLINT: implicit on purpose
  DigitString(const char* text) : DigitString(std::string_view(text)) {}         // NOLINT
  DigitString(const std::string& text) : DigitString(std::string_view(text)) {}  // NOLINT

  void assign(std::string_view text) {
    size_ = static_cast<std::uint8_t>(text.size() < kCapacity ? text.size() : kCapacity);
    text.copy(text_.data(), size_);
  }

  std::string_view view() const { return {text_.data(), size_}; }
  operator std::string_view() const { return view(); }  // NOLINT: implicit on purpose

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  char operator[](std::size_t at) const { return text_[at]; }
  char& operator[](std::size_t at) { return text_[at]; }
  char front() const { return text_[0]; }
  char back() const { return text_[size_ - 1u]; }
  char& back() { return text_[size_ - 1u]; }
  const char* begin() const { return text_.data(); }
  const char* end() const { return text_.data() + size_; }

  void pop_back() { --size_; }
  // Shortens to `size` characters; never lengthens.
  void shorten(std::size_t size) {
    if (size < size_) size_ = static_cast<std::uint8_t>(size);
  }

  bool operator==(const DigitString& other) const { return view() == other.view(); }

 private:
  std::array<char, kCapacity> text_{};
  std::uint8_t size_ = 0;
};

inline std::ostream& operator<<(std::ostream& out, const DigitString& digits) {
  return out << digits.view();
}

}  // namespace arcscope
