// The class library's maps from platform handles to their objects: permanent entries for
// objects that hold a handle (Attach), temporary ones made by FromHandle for handles nobody
// holds, deleted together at the application's idle time.
#pragma once

#include <cstddef>
#include <unordered_map>

namespace afx_detail {

template <class Handle, class Object>
class HandleMap {
 public:
  Object* Permanent(Handle h) const {
    auto it = permanent_.find(h);
    return it == permanent_.end() ? nullptr : it->second;
  }
  bool SetPermanent(Handle h, Object* object) { return permanent_.emplace(h, object).second; }
  void RemovePermanent(Handle h, const Object* object) {
    auto it = permanent_.find(h);
    if (it != permanent_.end() && it->second == object) permanent_.erase(it);
  }

  // An object takes `h` into its handle field; FALSE when it holds one or `h` has a holder.
  bool Attach(Handle& field, Handle h, Object* object) {
    if (field || !h || !SetPermanent(h, object)) return false;
    field = h;
    return true;
  }
  Handle Detach(Handle& field, const Object* object) {
    Handle h = field;
    if (h) RemovePermanent(h, object);
    field = Handle{};
    return h;
  }

  // The holder of `h`, else its temporary object, made by `make` the first time.
  template <class Make>
  Object* FromHandle(Handle h, Make make) {
    if (!h) return nullptr;
    if (Object* p = Permanent(h)) return p;
    auto it = temporary_.find(h);
    if (it != temporary_.end()) return it->second;
    Object* t = make(h);
    temporary_.emplace(h, t);
    return t;
  }
  bool IsTemporary(const Object* object) const {
    for (const auto& [h, t] : temporary_)
      if (t == object) return true;
    return false;
  }
  // Each temporary object lets go of its handle (`release`) and is deleted.
  template <class Release>
  void DeleteTemporaries(Release release) {
    auto all = std::move(temporary_);
    temporary_.clear();
    for (auto& [h, t] : all) {
      release(t);
      delete t;
    }
  }
  std::size_t TemporaryCount() const { return temporary_.size(); }

 private:
  std::unordered_map<Handle, Object*> permanent_;
  std::unordered_map<Handle, Object*> temporary_;
};

}  // namespace afx_detail
