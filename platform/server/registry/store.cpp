#include "registry/store.h"

#include "protocol/registry.h"
#include "registry/key_path.h"

namespace devsim::server::registry {

struct Store::Impl {
  struct Key {
    std::u16string name;
    std::vector<std::unique_ptr<Key>> children;
    std::vector<NamedValue> values;

    Key* Child(std::u16string_view child) const {
      for (auto& k : children)
        if (SameName(k->name, child)) return k.get();
      return nullptr;
    }
    NamedValue* Find(std::u16string_view value) {
      for (auto& v : values)
        if (SameName(v.name, value)) return &v;
      return nullptr;
    }
  };

  Key current_user;
  Key local_machine;
  std::function<void()> listener;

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
    for (auto part : *parts) {
      Key* next = key->Child(part);
      if (!next) {
        key->children.push_back(std::make_unique<Key>());
        next = key->children.back().get();
        next->name = std::u16string(part);
        *created = true;
      }
      key = next;
    }
    return key;
  }

  static void Visit(const Key& key, const std::u16string& path,
                    const std::function<void(const std::u16string&, const std::vector<NamedValue>&)>& fn) {
    fn(path, key.values);
    for (auto& child : key.children) Visit(*child, path.empty() ? child->name : path + u"\\" + child->name, fn);
  }
};

Store::Store() : impl_(std::make_unique<Impl>()) {}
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
  if (created) Changed();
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
  if (!ValidKey(root, path) || !ValidValue(name, value)) return false;
  bool created = false;
  Impl::Key* key = impl_->MakeKey(root, path, &created);
  if (NamedValue* v = key->Find(name)) {
    v->value = std::move(value);
  } else {
    key->values.push_back(NamedValue{std::u16string(name), std::move(value)});
  }
  Changed();
  return true;
}

bool Store::Delete(std::uint32_t root, std::u16string_view path, std::u16string_view name) {
  Impl::Key* key = impl_->FindKey(root, path);
  if (!key) return false;
  for (auto it = key->values.begin(); it != key->values.end(); ++it) {
    if (SameName(it->name, name)) {
      key->values.erase(it);
      Changed();
      return true;
    }
  }
  return false;
}

bool Store::DeleteKey(std::uint32_t root, std::u16string_view path) {
  auto parts = SplitKeyPath(path);
  if (!parts || parts->empty()) return false;
  std::u16string_view leaf = parts->back();
  Impl::Key* parent = impl_->RootKey(root);
  for (std::size_t i = 0; parent && i + 1 < parts->size(); ++i) parent = parent->Child((*parts)[i]);
  if (!parent) return false;
  auto& children = parent->children;
  for (auto it = children.begin(); it != children.end(); ++it) {
    if (SameName((*it)->name, leaf)) {
      children.erase(it);
      Changed();
      return true;
    }
  }
  return false;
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

void Store::SetChangeListener(std::function<void()> listener) { impl_->listener = std::move(listener); }

void Store::Clear() {
  impl_->current_user = Impl::Key{};
  impl_->local_machine = Impl::Key{};
  Changed();
}

void Store::Changed() {
  if (impl_->listener) impl_->listener();
}

}  // namespace devsim::server::registry
