/*
 * Holds two trees of keys in memory, one per predefined root, with a running count of the bytes
 * their names and data take. A call splits its path into components, walks down from the root
 * through each key's index of folded names, and reads or alters the key it reaches. Changes update
 * the tree and the count first and then go to the one listener, called in place, which so sees the
 * store already changed. CreateKey and Set do not look at the limit themselves; a caller that
 * wants it kept asks Fits beforehand.
 */
#include "registry/store.h"

#include "protocol/key_path.h"
#include "protocol/registry.h"

#include <unordered_map>

namespace devsim::server::registry {

using key_path::FoldedName;
using key_path::SplitKeyPath;

struct Store::Impl {
  // Children and values are found through an index of their folded names, so that a key with
  // many of them costs no more per lookup than one with a few.
  struct Key {
    std::u16string name;
    // Held by pointer so that a key keeps its address when the vector grows; child_index points
    // straight at it.
    std::vector<std::unique_ptr<Key>> children;
    std::unordered_map<std::u16string, Key*> child_index;
    std::vector<NamedValue> values;
    std::unordered_map<std::u16string, std::size_t> value_index;

    Key* Child(std::u16string_view child) const {
      auto it = child_index.find(FoldedName(child));
      return it == child_index.end() ? nullptr : it->second;
    }
    // The caller must have checked that Child finds nothing: emplace leaves an existing index
    // entry alone, so a second key of the same folded name could not be reached by name.
    Key* AddChild(std::u16string_view child) {
      children.push_back(std::make_unique<Key>());
      Key* key = children.back().get();
      key->name = std::u16string(child);
      child_index.emplace(FoldedName(child), key);
      return key;
    }
    const NamedValue* Find(std::u16string_view value) const {
      auto it = value_index.find(FoldedName(value));
      return it == value_index.end() ? nullptr : &values[it->second];
    }
    // The pointer leads into the values vector and holds only until a value is added or removed.
    NamedValue* Find(std::u16string_view value) {
      return const_cast<NamedValue*>(static_cast<const Key*>(this)->Find(value));
    }
    void AddValue(std::u16string_view name, Value value) {
      // The size before the push is the position the new value is about to take.
      value_index.emplace(FoldedName(name), values.size());
      values.push_back(NamedValue{std::u16string(name), std::move(value)});
    }
    void RemoveChild(const Key* child) {
      // The index entry goes first, because its name is read from the child, which the erase below
      // destroys with its whole subtree.
      child_index.erase(FoldedName(child->name));
      for (auto it = children.begin(); it != children.end(); ++it) {
        if (it->get() == child) {
          children.erase(it);
          return;
        }
      }
    }
    bool RemoveValue(std::u16string_view name) {
      auto it = value_index.find(FoldedName(name));
      if (it == value_index.end()) return false;
      const std::size_t at = it->second;
      value_index.erase(it);
      values.erase(values.begin() + static_cast<std::ptrdiff_t>(at));
      // Values behind the removed one have moved down a place. With a, b and c at 0, 1 and 2,
      // removing b leaves c at 1, so its entry drops from 2 to 1. Erasing in place keeps the order
      // of first setting.
      for (auto& [folded, index] : value_index)
        if (index > at) --index;
      return true;
    }
  };

  explicit Impl(std::size_t limit) : limit(limit) {}

  Key current_user;
  Key local_machine;
  std::function<void(const Change&)> listener;
  const std::size_t limit;
  std::size_t bytes = 0;  // as the limit counts them

  Key* RootKey(std::uint32_t root) {
    if (root == kCurrentUser) return &current_user;
    if (root == kLocalMachine) return &local_machine;
    return nullptr;
  }
  const Key* RootKey(std::uint32_t root) const { return const_cast<Impl*>(this)->RootKey(root); }

  const Key* FindKey(std::uint32_t root, std::u16string_view path) const {
    const Key* key = RootKey(root);
    auto parts = SplitKeyPath(path);
    if (!key || !parts) return nullptr;
    // A path with no components skips the loop and gives the root key itself.
    for (auto part : *parts) {
      key = key->Child(part);
      if (!key) return nullptr;
    }
    return key;
  }
  Key* FindKey(std::uint32_t root, std::u16string_view path) {
    return const_cast<Key*>(static_cast<const Impl*>(this)->FindKey(root, path));
  }

  // The key, made with its parents when missing; nullptr for an invalid root or path.
  Key* MakeKey(std::uint32_t root, std::u16string_view path, bool* created) {
    *created = false;
    Key* key = RootKey(root);
    auto parts = SplitKeyPath(path);
    if (!key || !parts) return nullptr;
    // Below a missing key all the rest is missing too, so created ends up true exactly when the
    // last key of the path is new.
    for (auto part : *parts) {
      Key* next = key->Child(part);
      if (!next) {
        next = key->AddChild(part);
        // Names count two bytes per UTF-16 unit, for parents made on the way as well.
        bytes += 2 * part.size();
        *created = true;
      }
      key = next;
    }
    return key;
  }

  // What a key and everything below it count against the limit.
  static std::size_t BytesOf(const Key& key) {
    // Has to add up just as MakeKey and Set do, or the total drifts after a DeleteKey. A key "Vol"
    // holding "Mute" with 4 bytes of data counts 6 + 8 + 4 = 18.
    std::size_t bytes = 2 * key.name.size();
    for (const NamedValue& v : key.values) bytes += 2 * v.name.size() + v.value.data.size();
    for (const auto& child : key.children) bytes += BytesOf(*child);
    return bytes;
  }

  // Goes depth first and hands out each key before its children. The root's path is empty, so its
  // children get their bare name, without a leading backslash. The callback must not add or remove
  // keys, since the loop is running over them.
  static void Visit(const Key& key, const std::u16string& path,
                    const std::function<void(const std::u16string&, const std::vector<NamedValue>&)>& fn) {
    fn(path, key.values);
    for (auto& child : key.children) Visit(*child, path.empty() ? child->name : path + u"\\" + child->name, fn);
  }
};

Store::Store(std::size_t limit_bytes) : impl_(std::make_unique<Impl>(limit_bytes)) {}
Store::~Store() = default;

bool Store::ValidKey(std::uint32_t root, std::u16string_view path) {
  return (root == kCurrentUser || root == kLocalMachine) && SplitKeyPath(path).has_value();
}

bool Store::ValidValue(std::u16string_view name, const Value& value) {
  return name.size() <= kind::kRegMaxNameChars && value.data.size() <= kind::kRegMaxDataBytes;
}

bool Store::KeyExists(std::uint32_t root, std::u16string_view path) const {
  return impl_->FindKey(root, path) != nullptr;
}

bool Store::CreateKey(std::uint32_t root, std::u16string_view path, bool* ok) {
  bool created = false;
  Impl::Key* key = impl_->MakeKey(root, path, &created);
  if (ok) *ok = key != nullptr;
  // Opening a key that already exists is no change, so the listener hears nothing of it.
  if (created) Changed(Change{Change::Kind::kKey, root, path, {}, nullptr});
  return created;
}

std::optional<Value> Store::Get(std::uint32_t root, std::u16string_view path, std::u16string_view name) const {
  Impl::Key* key = const_cast<Impl::Key*>(impl_->FindKey(root, path));
  if (!key) return std::nullopt;
  NamedValue* v = key->Find(name);
  if (!v) return std::nullopt;
  return v->value;
}

bool Store::Set(std::uint32_t root, std::u16string_view path, std::u16string_view name, Value value) {
  // Checked before MakeKey, so that a refused value leaves no new key behind and the key below
  // cannot be null.
  if (!ValidKey(root, path) || !ValidValue(name, value)) return false;
  bool created = false;
  Impl::Key* key = impl_->MakeKey(root, path, &created);
  const Value* stored = nullptr;
  if (NamedValue* v = key->Find(name)) {
    // Both sizes are needed here, before the assignment replaces the old data and empties the new.
    // The name keeps its first spelling and its bytes are already counted.
    impl_->bytes = impl_->bytes - v->value.data.size() + value.data.size();
    v->value = std::move(value);
    stored = &v->value;
  } else {
    impl_->bytes += 2 * name.size() + value.data.size();
    key->AddValue(name, std::move(value));
    stored = &key->values.back().value;
  }
  // A key made on the way is not reported separately: this one change stands for both. The stored
  // pointer leads into the key's values, so a listener may use it only during the call.
  Changed(Change{Change::Kind::kSet, root, path, name, stored});
  return true;
}

bool Store::Fits(std::uint32_t root, std::u16string_view path, const std::u16string_view* name,
                 const Value* value) const {
  const Impl::Key* key = impl_->RootKey(root);
  auto parts = SplitKeyPath(path);
  if (!key || !parts) return true;  // refused as invalid, not as too much
  std::size_t growth = 0;
  bool missing = false;
  // From the first missing component on, each name is growth. With "A" present, "A\B" adds 2
  // bytes, and a new value "Mute" of 4 bytes adds 12 more.
  for (auto part : *parts) {
    if (!missing) {
      if (const Impl::Key* next = key->Child(part)) {
        key = next;
        continue;
      }
      missing = true;
    }
    growth += 2 * part.size();
  }
  if (name && value) {
    // When part of the path is missing, key is still the last ancestor found, whose values must
    // not be taken for those of the new key.
    const NamedValue* old = missing ? nullptr : key->Find(*name);
    if (!old) {
      growth += 2 * name->size() + value->data.size();
    } else if (value->data.size() > old->value.data.size()) {
      growth += value->data.size() - old->value.data.size();
    }
  }
  // What adds nothing passes even when the store is already over its limit, so values can still be
  // overwritten or shrunk.
  return growth == 0 || impl_->bytes + growth <= impl_->limit;
}

std::size_t Store::Bytes() const { return impl_->bytes; }

bool Store::Delete(std::uint32_t root, std::u16string_view path, std::u16string_view name) {
  Impl::Key* key = impl_->FindKey(root, path);
  if (!key) return false;
  const NamedValue* old = key->Find(name);
  if (!old) return false;
  // Must come before RemoveValue, which destroys the value that old points to.
  impl_->bytes -= 2 * old->name.size() + old->value.data.size();
  key->RemoveValue(name);
  Changed(Change{Change::Kind::kDelete, root, path, name, nullptr});
  return true;
}

bool Store::DeleteKey(std::uint32_t root, std::u16string_view path) {
  auto parts = SplitKeyPath(path);
  if (!parts || parts->empty()) return false;
  std::u16string_view leaf = parts->back();
  Impl::Key* parent = impl_->RootKey(root);
  // Stops one component short, at the parent, because a key is removed from its parent's list.
  for (std::size_t i = 0; parent && i + 1 < parts->size(); ++i) parent = parent->Child((*parts)[i]);
  if (!parent) return false;
  Impl::Key* key = parent->Child(leaf);
  if (!key) return false;
  // Counted while the subtree still exists; RemoveChild frees it.
  impl_->bytes -= Impl::BytesOf(*key);
  parent->RemoveChild(key);
  Changed(Change{Change::Kind::kDeleteKey, root, path, {}, nullptr});
  return true;
}

std::optional<std::vector<NamedValue>> Store::Values(std::uint32_t root, std::u16string_view path) const {
  const Impl::Key* key = impl_->FindKey(root, path);
  if (!key) return std::nullopt;
  return key->values;
}

void Store::ForEachKey(
    std::uint32_t root,
    const std::function<void(const std::u16string& path, const std::vector<NamedValue>& values)>& fn) const {
  if (const Impl::Key* key = impl_->RootKey(root)) Impl::Visit(*key, u"", fn);
}

void Store::SetChangeListener(std::function<void(const Change&)> listener) { impl_->listener = std::move(listener); }

void Store::Clear() {
  impl_->current_user = Impl::Key{};
  impl_->local_machine = Impl::Key{};
  impl_->bytes = 0;
  Changed(Change{});
}

void Store::Changed(const Change& change) {
  if (impl_->listener) impl_->listener(change);
}

}  // namespace devsim::server::registry
