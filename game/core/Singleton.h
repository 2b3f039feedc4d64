// Singleton<T>: base of plain service objects (class CharaService : public Singleton<CharaService>).
// The one instance is made on first use by T's parameterless constructor and lives for the whole
// run; T keeps its constructor private and befriends Singleton<T>.
#pragma once

template <class T>
class Singleton {
 public:
  static T& I() {
    static T instance;
    return instance;
  }

  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

 protected:
  Singleton() = default;
  ~Singleton() = default;
};
