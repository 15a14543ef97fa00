#pragma once

#include <string>
#include <string_view>

namespace kw {

// The case-insensitive text comparison behind every sorted list. Its order, fixed:
// control characters, the space, the signs (' - ! " # $ % & ( ) * , . / : ; ? @ [ \ ] ^ _ `
// { | } ~ + < = >), the digits, the letters with case folded, then every other character by
// code point. "-" and "'" count only between texts that are otherwise equal.
// Returns a negative number, zero or a positive number.
int CompareText(std::string_view a, std::string_view b);

bool SameText(std::string_view a, std::string_view b);

// Whether the comparison puts every text that begins with `start` (and goes on, if at all,
// with an ASCII character) after `text` by the characters past the word signs alone: the
// first of them where the two differ is greater in `start`, or `text` ends first.
bool StartSortsAfter(std::string_view start, std::string_view text);

// Whether `part` occurs in `text`, exactly.
bool ContainsStr(std::string_view text, std::string_view part);

// Every occurrence replaced, left to right without overlaps, exactly or ignoring ASCII case.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string ReplaceAllIgnoreCase(std::string_view text, std::string_view from, std::string_view to);

}  // namespace kw
