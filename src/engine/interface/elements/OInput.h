#pragma once
// A text input: an interface object whose layout rows bind its field
// `iText` (an OInputTextField). The Enter key, released while the input is
// built, reports the input to its parent when that parent is a window:
// parent.OnPress(null, the input). Without an animator set it takes the
// input's default set.
#include <memory>
#include <string>

#include "engine/interface/OIObject.h"
#include "engine/interface/elements/OInputTextField.h"
#include "runtime/core/ScopedListener.h"

namespace rt {
class KeyboardEvent;
}

class OInput : public OIObject {
 public:
  explicit OInput(rt::Value rows = nullptr, rt::Value animators = nullptr);
  ~OInput() override;

  std::shared_ptr<OInputTextField> iText;

  // The field's text ("" without a field).
  std::string prText() const;
  void prText(const std::string& text);

  void Init() override;
  void Free() override;

 protected:
  void BindFields(OFieldTable& table) override;

 private:
  void OnKeyUp(rt::KeyboardEvent& e);
  void StopKeys();

  rt::ScopedListener keys_;  // on the stage we take keys from
};
