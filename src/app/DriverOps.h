#pragma once
// The public operations that the driver's "call" command can run, registered per component class
// ("GameControll", "ButNext"). Each scene's driver hooks register the operations of its classes
// at start-up; the driver looks them up on the object a call names. Static for the whole process.
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class DriverOps {
 public:
  using Json = nlohmann::json;
  using Op = std::function<Json(engine::Component&, const Json& args)>;
  using Matcher = std::function<bool(engine::Component&)>;

  /// Registers opName on component class T under className. fn takes (T&, const Json& args) or
  /// (T&) and returns a Json result or nothing (answered as null). A second registration of the
  /// same class and name replaces the first.
  template <class T, class Fn>
  static void Register(const std::string& className, const std::string& opName, Fn fn) {
    static_assert(std::is_base_of_v<engine::Component, T>);
    Add(
        className, opName, [](engine::Component& c) { return dynamic_cast<T*>(&c) != nullptr; },
        [fn](engine::Component& c, const Json& args) -> Json {
          T& t = dynamic_cast<T&>(c);
          if constexpr (std::is_invocable_v<Fn, T&, const Json&>) {
            if constexpr (std::is_void_v<std::invoke_result_t<Fn, T&, const Json&>>) {
              fn(t, args);
              return nullptr;
            } else {
              return Json(fn(t, args));
            }
          } else if constexpr (std::is_void_v<std::invoke_result_t<Fn, T&>>) {
            fn(t);
            return nullptr;
          } else {
            return Json(fn(t));
          }
        });
  }

  /// Runs opName on the first component of object that has it, limited to className when it is not
  /// empty. nullopt when no component of the object has that operation.
  static std::optional<Json> Invoke(engine::GameObject& object, const std::string& className,
                                    const std::string& opName, const Json& args);
  /// "ClassName.OpName" of every registered operation, sorted.
  static std::vector<std::string> List();

 private:
  static void Add(const std::string& className, const std::string& opName, Matcher matches, Op op);
};
