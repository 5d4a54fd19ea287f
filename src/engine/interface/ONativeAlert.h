#pragma once
// The native-dialog facade: static operations over one variant. The slot
// holds this base class at first, whose dialogs show nothing and which is
// not supported; init puts a new variant in, every call replacing the last.
//
//   ONativeAlert::init<ONativeAlertAndroid>();
//   if (ONativeAlert::isSupported())
//     ONativeAlert::showAlertOK("Offline", "Please try again later.", [] { ... });
#include <functional>
#include <memory>
#include <string>

class ONativeAlert {
 public:
  using Callback = std::function<void()>;

  virtual ~ONativeAlert() = default;

  template <class T>
  static void init() {
    slot() = std::make_unique<T>();
  }

  static bool isSupported();
  // One button; any close calls onOK (when given).
  static void showAlertOK(const std::string& title, const std::string& message, Callback onOK = nullptr);
  static void showAlertCLOSE(const std::string& title, const std::string& message, Callback onClose = nullptr);
  static void showAlertYESNO(const std::string& title, const std::string& message, Callback onYes, Callback onNo);

 protected:
  virtual bool isSupportedImpl() { return false; }
  virtual void showAlertOKImpl(const std::string& title, const std::string& message, Callback onOK) {}
  virtual void showAlertCLOSEImpl(const std::string& title, const std::string& message, Callback onClose) {}
  virtual void showAlertYESNOImpl(const std::string& title, const std::string& message, Callback onYes, Callback onNo) {
  }

 private:
  static std::unique_ptr<ONativeAlert>& slot();
};
