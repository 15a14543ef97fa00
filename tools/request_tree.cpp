#include "tools/request_tree.h"

#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace kw::calc {

namespace {

using SortedJson = nlohmann::json;

// Requests nest a few levels (probe points, chart columns); far deeper nesting is refused
// while parsing, so that nothing deeper is ever copied or written back.
constexpr std::size_t kMaxDepth = 64;

// Empties every container from the innermost out, so that each is destroyed empty and takes no
// memory to destroy. The depth is a request's, so the recursion is shallow.
// get_ref throws only for another type than the one just checked, so nothing escapes.
template <typename Tree>
void Dismantle(Tree& tree) noexcept {  // NOLINT(bugprone-exception-escape)
  if (tree.is_array()) {
    auto& elements = tree.template get_ref<typename Tree::array_t&>();
    while (!elements.empty()) {
      Dismantle(elements.back());
      elements.pop_back();
    }
  } else if (tree.is_object()) {
    auto& members = tree.template get_ref<typename Tree::object_t&>();
    while (!members.empty()) {
      const auto last = std::prev(members.end());
      Dismantle(last->second);
      members.erase(last);
    }
  }
}

// Builds the tree of a line event by event into a root the caller holds, so that a tree cut
// short stays in the caller's hands. Objects are sorted maps, whose inserts stay fast however
// many keys a line holds; of a key given twice, the last value counts.
class TreeBuilder : public nlohmann::json_sax<SortedJson> {
 public:
  explicit TreeBuilder(SortedJson& root) : root_(root) { open_.reserve(kMaxDepth); }

  bool null() override { return Put(nullptr); }
  bool boolean(bool value) override { return Put(value); }
  bool number_integer(number_integer_t value) override { return Put(value); }
  bool number_unsigned(number_unsigned_t value) override { return Put(value); }
  bool number_float(number_float_t value, const string_t&) override { return Put(value); }
  bool string(string_t& value) override { return Put(std::move(value)); }
  bool binary(binary_t& value) override { return Put(SortedJson::binary(std::move(value))); }
  bool start_object(std::size_t) override { return Open(SortedJson::object()); }
  bool start_array(std::size_t) override { return Open(SortedJson::array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(string_t& name) override {
    slot_ = &(*open_.back())[name];
    Dismantle(*slot_);
    return true;
  }

  bool parse_error(std::size_t, const std::string&,
                   const nlohmann::detail::exception& error) override {
    throw error;
  }

 private:
  SortedJson* Place(SortedJson&& value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    SortedJson& parent = *open_.back();
    if (parent.is_object()) {
      *slot_ = std::move(value);
      return slot_;
    }
    parent.push_back(std::move(value));
    return &parent.back();
  }
  bool Put(SortedJson&& value) {
    Place(std::move(value));
    return true;
  }
  bool Open(SortedJson&& container) {
    if (open_.size() >= kMaxDepth) {
      throw BadRequest("nested deeper than " + std::to_string(kMaxDepth) + " levels");
    }
    open_.push_back(Place(std::move(container)));
    return true;
  }
  bool Close() {
    open_.pop_back();
    return true;
  }

  SortedJson& root_;
  std::vector<SortedJson*> open_;
  SortedJson* slot_ = nullptr;
};

// Moves the sorted tree into the ordered one the answers are built from, leaf by leaf: each
// value is made in its place, so that a copy cut short is part of `to`.
void MoveInto(SortedJson& from, Json& to) {
  if (from.is_array()) {
    to = Json::array();
    auto& elements = to.get_ref<Json::array_t&>();
    elements.reserve(from.size());
    for (SortedJson& element : from) {
      elements.emplace_back();
      MoveInto(element, elements.back());
    }
  } else if (from.is_object()) {
    to = Json::object();
    auto& members = to.get_ref<Json::object_t&>();
    members.reserve(from.size());
    for (auto& [name, value] : from.get_ref<SortedJson::object_t&>()) {
      members.emplace_back(name, nullptr);
      MoveInto(value, members.back().second);
    }
  } else if (from.is_string()) {
    to = std::move(from.get_ref<std::string&>());
  } else {
    to = Json(from);
  }
}

}  // namespace

RequestTree::RequestTree(std::string_view line) {
  SortedJson sorted;
  try {
    TreeBuilder builder(sorted);
    SortedJson::sax_parse(line, &builder);
    MoveInto(sorted, value_);
  } catch (...) {
    Dismantle(sorted);
    Dismantle(value_);
    throw;
  }
  Dismantle(sorted);
}

RequestTree::~RequestTree() {  // NOLINT(bugprone-exception-escape): Dismantle throws nothing
  Dismantle(value_);
}

}  // namespace kw::calc
