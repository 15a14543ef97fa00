#pragma once

#include <array>
#include <cstddef>
#include <exception>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/calc_protocol.h"

namespace kw::calc {

// The fields of an answer written straight to the output as they are made, so that an answer
// that grows with its request is never held whole, as a tree or as text: values gather in a
// slice of about a megabyte that is written when full. Every value goes in whole or not at
// all, and Attempt ends whatever its work left open when the work ends by an exception, so
// that an answer cut short by a fault is still one JSON object, with the fault as a field.
// Nothing here takes memory once the work has failed: the closing brackets and the fault of
// an exhausted memory are written from what is already there.
class AnswerWriter {
 public:
  // Writes into the answer's object, after the fields it already has.
  explicit AnswerWriter(std::ostream& out);

  // A member of the open object: a small value whole, or an array or object opened for the
  // values that follow.
  void Field(std::string_view name, const Json& value);
  // The texts as an array member, written text by text as Add writes them.
  void TextList(std::string_view name, const std::vector<std::string>& texts);
  void OpenArray(std::string_view name);
  void OpenObject(std::string_view name);
  // An element of the open array: a value as the driver writes any value; a text the program
  // wrote itself, which holds no invalid UTF-8 (only quotes, backslashes and control
  // characters are escaped, for speed); an array of such texts.
  void Add(const Json& value);
  void AddText(std::string_view text);
  void AddTexts(std::initializer_list<std::string_view> texts);
  // Ends the innermost open array or object.
  void Close();

  // Runs work(); where it ends by an exception, ends what it opened and returns the exception.
  template <typename Work>
  std::exception_ptr Attempt(const Work& work) {
    const std::size_t depth = depth_;
    try {
      work();
    } catch (...) {
      EndTo(depth);
      return std::current_exception();
    }
    return nullptr;
  }
  // The "fault" field for what ended a piece of work, as the window's generic box words it;
  // nothing for none.
  void Fault(const std::exception_ptr& error);

  // Ends everything still open and writes what is gathered: the answer's object may be closed.
  void Finish();

 private:
  static constexpr std::size_t kMostDepth = 8;

  template <typename Write>
  void Append(const Write& write);
  void Open(std::string_view name, char opening, char closing);
  void Flush();
  void EndTo(std::size_t depth) noexcept;
  void FaultField(std::string_view message);

  std::ostream& out_;
  std::string slice_;
  // By depth (0: the answer's object): whether a value is already there, and the bracket that
  // closes it.
  std::array<bool, kMostDepth + 1> filled_{true};
  std::array<char, kMostDepth + 1> closers_{};
  std::size_t depth_ = 0;
};

// An answer of `fields` and then `name`: the texts as an array, written text by text.
Answer TextListAnswer(Json fields, const char* name, std::vector<std::string> texts);

}  // namespace kw::calc
