// Base of everything that lives in a scene (game objects and components): a name and a
// generation-checked id. Ids are looked up through one slot table, so a handle to a destroyed
// object finds nothing, even after its slot is reused.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct ObjectId {
  uint32_t index = 0;  // 0 is the null id
  uint32_t generation = 0;
  bool operator==(const ObjectId&) const = default;
};

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  ObjectId Id() const { return _id; }
  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  // True once Destroy was asked for; the object itself goes away at the end of the frame.
  bool IsDestroyPending() const { return _destroyPending; }

  // The live object behind an id, or nullptr when it was destroyed.
  static Object* Find(ObjectId id);
  static size_t LiveCount();

 protected:
  Object();

 private:
  friend class World;
  friend class GameObject;
  ObjectId _id;
  std::string _name;
  bool _destroyPending = false;
};

}  // namespace engine
