#pragma once
// What every engine object on the screen offers: a position in logical units
// of the design frame, its logical size, and its visibility.
class IDisplayObject {
 public:
  virtual ~IDisplayObject() = default;
  virtual double prX() const = 0;
  virtual void prX(double x) = 0;
  virtual double prY() const = 0;
  virtual void prY(double y) = 0;
  virtual double prWidth() const = 0;
  virtual double prHeight() const = 0;
  virtual bool prVisible() const = 0;
  virtual void prVisible(bool visible) = 0;
  virtual void Pos(double x, double y) = 0;
  virtual void Move(double dx, double dy) = 0;
};
