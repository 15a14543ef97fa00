/*
 * Builds the rest of a JSON answer as text in a memory slice and passes it to the output stream
 * whenever the slice grows large enough. Values pass through Append, which places commas by the
 * flag of the current depth; opening a level stacks its closing bracket, and closing or ending
 * pops it. After a failure, the remaining brackets go straight to the stream, behind the flushed
 * slice. Finish must come last, or gathered text stays unwritten.
 */
#include "tools/answer_writer.h"

#include <cstdio>
#include <new>
#include <stdexcept>
#include <utility>

#include "platform/runtime_fault.h"

namespace kw::calc {

namespace {

// Checked only after a value is in, so the slice can exceed this by the length of that value.
constexpr std::size_t kSliceBytes = std::size_t{1} << 20;

// A JSON string: quotes, backslashes and control characters escaped, runs between them copied
// whole.
void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  std::size_t copied = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x20 && byte != '"' && byte != '\\') continue;
    out.append(text, copied, i - copied);
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, byte < 0x20 ? "\\u%04x" : "\\%c", byte);
    out += escaped;
    copied = i + 1;
  }
  out.append(text, copied);
  out += '"';
}

// Any value as the driver writes answers: compact, invalid UTF-8 replaced.
void AppendJson(std::string& out, const Json& value) {
  out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The name is not escaped, so it must hold no quote, backslash or control character.
void AppendName(std::string& out, std::string_view name) {
  out += '"';
  out += name;
  out += "\":";
}

}  // namespace

AnswerWriter::AnswerWriter(std::ostream& out) : out_(out) {}

// The value's comma and text go in together or not at all: a value whose writing fails leaves
// the slice as it was.
template <typename Write>
void AnswerWriter::Append(const Write& write) {
  const std::size_t mark = slice_.size();
  const bool filled = filled_[depth_];
  try {
    if (filled) slice_ += ',';
    write(slice_);
  } catch (...) {
    // Shrinking needs no memory, so this works even after bad_alloc.
    slice_.resize(mark);
    throw;
  }
  filled_[depth_] = true;
  if (slice_.size() >= kSliceBytes) Flush();
}

void AnswerWriter::Field(std::string_view name, const Json& value) {
  Append([&](std::string& out) {
    AppendName(out, name);
    AppendJson(out, value);
  });
}

void AnswerWriter::TextList(std::string_view name, const std::vector<std::string>& texts) {
  OpenArray(name);
  for (const std::string& text : texts) Add(text);
  Close();
}

void AnswerWriter::Open(std::string_view name, char opening, char closing) {
  if (depth_ == kMostDepth) throw std::logic_error("answer nested too deep");
  Append([&](std::string& out) {
    AppendName(out, name);
    out += opening;
  });
  // Raised only once the bracket is in the slice; a failed Append leaves no level to close.
  ++depth_;
  filled_[depth_] = false;
  closers_[depth_] = closing;
}

void AnswerWriter::OpenArray(std::string_view name) {
  Open(name, '[', ']');
}

void AnswerWriter::OpenObject(std::string_view name) {
  Open(name, '{', '}');
}

void AnswerWriter::Add(const Json& value) {
  Append([&](std::string& out) { AppendJson(out, value); });
}

void AnswerWriter::AddText(std::string_view text) {
  Append([&](std::string& out) { AppendJsonString(out, text); });
}

void AnswerWriter::AddTexts(std::initializer_list<std::string_view> texts) {
  // One Append covers the whole inner array, so it is undone as a unit and uses no depth.
  Append([&](std::string& out) {
    out += '[';
    bool first = true;
    for (const std::string_view text : texts) {
      if (!first) out += ',';
      first = false;
      AppendJsonString(out, text);
    }
    out += ']';
  });
}

void AnswerWriter::Close() {
  if (depth_ == 0) throw std::logic_error("nothing open to close");
  // If this throws, depth_ still counts the level, and EndTo can close it.
  slice_ += closers_[depth_];
  --depth_;
}

void AnswerWriter::Fault(const std::exception_ptr& error) {
  if (!error) return;
  try {
    std::rethrow_exception(error);
  } catch (const RuntimeFault& fault) {
    // bad_alloc must be caught before its base std::exception to get its own message.
    FaultField(fault.Message());
  } catch (const std::bad_alloc&) {
    FaultField(kOutOfMemoryMessage);
  } catch (const std::exception& other) {
    FaultField(other.what());
  }
}

// Where even the message cannot be written, memory is what ran out: that message needs no
// escaping and is written as it stands.
void AnswerWriter::FaultField(std::string_view message) {
  try {
    Field("fault", Json(message));
  } catch (const std::bad_alloc&) {
    // Gathered text must precede the fault, which bypasses the slice.
    Flush();
    out_ << (filled_[depth_] ? "," : "") << "\"fault\":\"" << kOutOfMemoryMessage << '"';
    filled_[depth_] = true;
  }
}

void AnswerWriter::Finish() {
  EndTo(0);
}

void AnswerWriter::Flush() {
  out_.write(slice_.data(), static_cast<std::streamsize>(slice_.size()));
  slice_.clear();
}

void AnswerWriter::EndTo(std::size_t depth) noexcept {
  Flush();
  // Innermost first: from depth 3 to 1, closers 3 and 2 are written. The bracket of depth 0 is
  // left to the caller.
  for (; depth_ > depth; --depth_) out_.put(closers_[depth_]);
}

Answer TextListAnswer(Json fields, const char* name, std::vector<std::string> texts) {
  Answer answer(std::move(fields));
  // Only the pointer name is captured, so its characters must outlive the tail; the texts are
  // owned by it.
  answer.tail = [name, texts = std::move(texts)](AnswerWriter& out) { out.TextList(name, texts); };
  return answer;
}

}  // namespace kw::calc
