/*
 * Edits one line of text from the stage's key events. Taking the focus attaches a key-down
 * listener and losing it drops the listener; each key then goes to Type or removes the last
 * character. Every change of the text is followed by applying the stored format again, so the
 * whole line keeps one look. An empty field really holds a single space, and the code that reads
 * or edits the text has to treat that space as nothing.
 */
#include "engine/interface/elements/OInputTextField.h"

#include "engine/core/OGlobal.h"
#include "engine/display/ODisplay.h"
#include "engine/display/OSprite.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Keyboard.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"

OInputTextField::OInputTextField(double width, double height, const rt::Value& font, double size, double letterSpacing,
                                 bool border, const rt::Value& colour, const std::string& text, int maxChars, double x,
                                 double y)
    : border_(border), maxChars_(maxChars) {
  const double s = OGlobal::Scale();
  autoSize(rt::TextField::AutoSize::None);
  multiline(false);
  wordWrap(false);
  this->width(width * s);
  this->height(height * s);
  this->x(x * s);
  this->y(y * s);
  // The format must be complete before prText below, which applies it to the initial text.
  format_ = FontFormat(font);
  format_.size = size * s;
  format_.letterSpacing = letterSpacing * s;
  format_.color = Colour(colour);
  defaultTextFormat(format_);
  prText(text);
  addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) { prFocus(true); });
}

// Going through prFocus drops the stage listener while the field is still whole.
OInputTextField::~OInputTextField() { prFocus(false); }

bool OInputTextField::Allowed(unsigned c) {
  // All accepted characters are ASCII, which is why Type can narrow the code to a char without
  // loss.
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' || c == '@' ||
         c == '.' || c == '_' || c == '-';
}

rt::TextFormat OInputTextField::FontFormat(const rt::Value& font) {
  const bool isClass = font.isClass() && font.classRef() && font.classRef()->construct;
  // A class is constructed without arguments just to read its format; the local value holds the
  // instance while its child is examined.
  rt::Value instance = isClass ? font.classRef()->construct({}) : font;
  auto* holder = dynamic_cast<rt::DisplayObjectContainer*>(OSprite::Unwrap(instance).get());
  if (holder && holder->numChildren() > 0)
    if (auto* field = dynamic_cast<rt::TextField*>(holder->getChildAt(0).get())) return field->defaultTextFormat();
  return rt::TextField().defaultTextFormat();
}

uint32_t OInputTextField::Colour(const rt::Value& hsb) {
  const rt::Array a = hsb.isArray() ? hsb.array() : nullptr;
  // A value that is not an array gives 0, which is black.
  if (!a) return 0;
  return ODisplay::HSBToRGB(a->get(0).toNumber(), a->get(1).toNumber(), a->get(2).toNumber());
}

std::string OInputTextField::prText() const {
  const std::string& t = text();
  const size_t first = t.find_first_not_of(' ');
  // A text of spaces only, the placeholder included, reads as empty. For "  ab " first is 2 and
  // the last non-space is 3, so substr(2, 2) gives "ab".
  if (first == std::string::npos) return "";
  return t.substr(first, t.find_last_not_of(' ') - first + 1);
}

void OInputTextField::prText(const std::string& t) {
  text(t.empty() ? " " : t);
  setTextFormat(format_);
}

void OInputTextField::prFormat(const rt::TextFormat& format) {
  format_ = format;
  defaultTextFormat(format_);
  setTextFormat(format_);
}

void OInputTextField::prFocus(bool on) {
  // A repeated press on a focused field ends here and keeps the listener it has. Without a stage
  // the focus flag is still set, but no keys arrive.
  if (on == focus_) return;
  focus_ = on;
  keys_.reset();
  if (rt::Stage* stage = OGlobal::prStage(); on && stage)
    keys_ = rt::ScopedListener(*stage, rt::KeyboardEvent::KEY_DOWN, this, &OInputTextField::OnKeyDown);
  setTextFormat(format_);
}

bool OInputTextField::Type(unsigned c) {
  if (!Allowed(c)) return false;
  // The placeholder space of an empty field gives way to the first character.
  const std::string current = text() == " " ? "" : text();
  // The length is measured after the placeholder is removed, so a field with maximum 1 still takes
  // its first character.
  if (maxChars_ > 0 && static_cast<int>(current.size()) >= maxChars_) return false;
  text(current + static_cast<char>(c));
  setTextFormat(format_);
  return true;
}

void OInputTextField::OnKeyDown(rt::KeyboardEvent& e) {
  if (e.keyCode == rt::Keyboard::BACKSPACE) {
    std::string t = text() == " " ? "" : text();
    if (!t.empty()) t.pop_back();
    // Deleting the last character goes through prText, which puts the placeholder space back.
    prText(t);
    return;
  }
  // Keys that produce no character carry charCode 0 and are skipped.
  if (e.charCode != 0) Type(e.charCode);
}
