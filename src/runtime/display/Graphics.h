#pragma once
// Vector drawing of a Shape or Sprite, kept as a list of commands that a
// renderer replays (render/GraphicsPainter). Fills gather every path drawn
// between beginFill and endFill (or the next beginFill) and fill them
// even-odd; lines are stroked with the line style current when drawn.

#include <cstdint>
#include <functional>
#include <vector>

#include "runtime/display/Rectangle.h"

namespace rt {

struct GraphicsCommand {
    enum class Op { BeginFill, EndFill, LineStyle, MoveTo, LineTo, CurveTo, DrawRect, DrawCircle, DrawEllipse };
    Op op;
    double v[4] = {0, 0, 0, 0};
    uint32_t color = 0; // 0xRRGGBB
    double alpha = 1;
};

class Graphics {
public:
    void clear();
    void beginFill(uint32_t color, double alpha = 1);
    void endFill();
    // A thickness of 0 or less turns lines off.
    void lineStyle(double thickness = 0, uint32_t color = 0, double alpha = 1);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    // A quadratic curve through the control point.
    void curveTo(double cx, double cy, double x, double y);
    void drawRect(double x, double y, double w, double h);
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double w, double h);

    const std::vector<GraphicsCommand>& commands() const { return commands_; }
    bool empty() const { return commands_.empty(); }
    // What was drawn, strokes included, in the owner's coordinates.
    Rectangle bounds() const;

    // Called after every change (the owner marks its content dirty).
    void onChange(std::function<void()> fn) { onChange_ = std::move(fn); }

protected:
    void add(GraphicsCommand c);

private:
    std::vector<GraphicsCommand> commands_;
    std::function<void()> onChange_;
};

} // namespace rt
